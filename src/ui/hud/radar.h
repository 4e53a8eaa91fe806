// The radar: a turning sweep that shows zombies and the horde as blips around the hero.
#pragma once

#include <optional>
#include <vector>

#include "platform/display/shapes.h"

namespace mirefall {

/// What there is to see, in the level's coordinates.
struct RadarContacts {
    struct Horde {
        Vec2 centre;
        double width = 0;
    };
    Vec2 hero;
    std::optional<Horde> orda;
    std::vector<Vec2> zombies;
};

class Radar : public Group {
public:
    /// Asked at each scan; it gives nothing while the hero hides.
    using Source = Hook<std::optional<RadarContacts>()>;

    explicit Radar(Source source);

    /// The level calls it on every frame of play, also while the radar is hidden.
    void step();

protected:
    void dispose() override { source_ = nullptr; }

private:
    void scan();
    void blip(Vec2 offset);

    Source source_;
    Ref<Group> sweep_;
    int steps_ = 0;
};

Ref<Radar> radarOnScreen(double x, double y, Group* parent, Radar::Source source);

}  // namespace mirefall
