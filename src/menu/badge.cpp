/*
 * Draws a menu badge: a gradient box with a stroke, whose alpha an endless looping transition
 * moves to 0.5.
 */
#include "menu/badge.h"

#include "platform/time/transition.h"

namespace mirefall {
namespace {

constexpr Color kStroke{1, 0.8, 0};
constexpr double kStrokeWidth = 2, kLowAlpha = 0.5;
constexpr Millis kPulse = 3000ms;

}  // namespace

Ref<Shape> creaBadge(Group* grp, double x, double y, const Gradient& fill, bool isShown) {
    Ref<Shape> box = newRect(grp, x, y, badge::kWidth, badge::kHeight);
    box->setGradient(fill);
    box->setStroke(kStroke, kStrokeWidth);
    // The pulse below starts for a hidden box too, so showing it later takes isVisible alone.
    box->isVisible = isShown;
    transition(
        box, {.alpha = kLowAlpha, .time = kPulse, .easing = Easing::continuousLoop, .iterations = kForever});
    return box;
}

}  // namespace mirefall
