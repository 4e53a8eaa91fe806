// A bar for life, durations and progress.
#pragma once

#include "platform/display/shapes.h"
#include "platform/time/transition.h"

namespace mirefall {

/// The coloured part. Its parent is a group that holds just it and `bg`: move, hide or remove that.
class LifeBar : public Shape {
public:
    static constexpr double total = 100, kHeight = 8;

    LifeBar(Color color, double ombraRate, double fullValue);

    void aggiorna(double value);
    void setGreen(bool isGreen);

    Ref<Shape> bg;
    double val;                   ///< The value of a full bar.
    double vitaRestante = total;  ///< The value last shown.
    Gradient fillDft;
    Millis tempoAnimazione = 500ms;

private:
    Transition resizing_;
};

/// `anchor` is the horizontal one. The bar shades from `color` to `color` divided by `ombraRate`.
Ref<LifeBar> createLifeBar(Group* aGrp, double xx, double yy, double anchor, Color color, double ombraRate,
                           double val);

}  // namespace mirefall
