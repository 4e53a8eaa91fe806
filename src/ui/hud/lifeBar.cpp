/*
 * Draws a bar as two shapes, a dark backing and a coloured part whose width is animated to the
 * value's share of `val`.
 */
#include "ui/hud/lifeBar.h"

#include <algorithm>

namespace mirefall {

namespace {

constexpr Gradient kEmpty{{0.15, 0.02, 0.05}, {0.35, 0.05, 0.08}};
constexpr Gradient kGreen{{0.3, 1, 0.2}, {0.1, 0.5, 0.1}, GradientDirection::right};
constexpr Color kEdge{0.85, 0.78, 0.65};

}  // namespace

LifeBar::LifeBar(Color color, double ombraRate, double fullValue)
    : Shape(total, kHeight),
      val(fullValue),
      fillDft{color,
              {color.r / ombraRate, color.g / ombraRate, color.b / ombraRate, color.a},
              GradientDirection::right} {
    setGradient(fillDft);
}

void LifeBar::aggiorna(double value) {
    vitaRestante = value;
    // 30 of 120 gives 0.25 and a width of 25. Values past either end are clamped for the width
    // only, and a `val` of 0 shows an empty bar.
    const double share = val > 0 ? std::clamp(value / val, 0.0, 1.0) : 0;
    // Otherwise a resize still running would fight the new one over the width.
    resizing_.cancel();
    resizing_ = transition(this, {.width = total * share, .time = tempoAnimazione});
}

void LifeBar::setGreen(bool isGreen) {
    setGradient(isGreen ? kGreen : fillDft);
}

Ref<LifeBar> createLifeBar(Group* aGrp, double xx, double yy, double anchor, Color color, double ombraRate,
                           double val) {
    const Ref<Group> group = newGroup(aGrp);
    const Ref<Shape> bg = newRect(group, xx, yy, LifeBar::total, LifeBar::kHeight);
    bg->setGradient(kEmpty);
    bg->setStroke(kEdge, 1);

    Ref<LifeBar> bar = newNode<LifeBar>(group, color, ombraRate, val);
    bar->setPosition(xx, yy);
    // Both shapes share the anchor, so the bar shrinks within its backing: with 0 the left edges
    // stay together.
    bar->anchorX = bg->anchorX = anchor;
    bar->bg = bg;
    return bar;
}

}  // namespace mirefall
