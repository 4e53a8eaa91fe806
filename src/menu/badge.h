// The pulsing boxes behind the menu's icons that say something new waits there.
#pragma once

#include "platform/display/shapes.h"

namespace mirefall {

namespace badge {
inline constexpr double kWidth = 50, kHeight = 60;
/// Something new.
inline constexpr Gradient colorNew{{0.8, 0.5, 0, 0.75}, {1, 0.8, 0, 0.75}, GradientDirection::up};
/// Something reached or unlocked.
inline constexpr Gradient colorSbloccato{{0.5, 0.8, 0, 0.75}, {0.8, 1, 0, 0.75}, GradientDirection::up};
}  // namespace badge

/// A box centred at (x, y) that pulses for ever. It starts hidden when `isShown` is false.
Ref<Shape> creaBadge(Group* grp, double x, double y, const Gradient& fill, bool isShown = true);

}  // namespace mirefall
