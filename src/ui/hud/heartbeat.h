// The heartbeat monitor, which shows the hero's life and takes its colour from his health.
#pragma once

#include "platform/time/timer.h"
#include "ui/text/label.h"

namespace mirefall {

struct HeartReading {
    double vita = 0, vitaMax = 0;
    bool infetto = false;
};

class Heartbeat : public Group {
public:
    /// Asks `source` once a second.
    explicit Heartbeat(Hook<HeartReading()> source);

    Ref<OutlinedText> label;

protected:
    void dispose() override;

private:
    void tick(int count);
    void beat(bool isShown);
    void drawTrail(int count);

    Hook<HeartReading()> source_;
    Ref<Group> grid_;
    Ref<Shape> dot_;
    Color color_;
    Vec2 lastPoint_;
    double largestMax_ = 0;
    Timer ticking_, trailing_;
};

/// The grid is centred at (x, y), with the label above it.
Ref<Heartbeat> ecg(double x, double y, Group* parent, Hook<HeartReading()> source);

}  // namespace mirefall
