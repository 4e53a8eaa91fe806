// The content area, which is letter-boxed into the window and so never changes its size.
#pragma once

#include "platform/core/hook.h"
#include "platform/core/types.h"

namespace mirefall {

namespace screen {
inline constexpr double width = 800, height = 400;
inline constexpr double minX = 0, maxX = width, minY = 0, maxY = height;
inline constexpr double centerX = width / 2, centerY = height / 2;
inline constexpr Vec2 center{centerX, centerY};
inline constexpr Bounds bounds{minX, minY, maxX, maxY};
/// What no notch or system bar covers: all of it, on a desktop.
inline constexpr Bounds safe = bounds;

/// Called on the first frame, after a resize and on resuming.
Signal<void()>& onRefreshed();
}  // namespace screen

}  // namespace mirefall
