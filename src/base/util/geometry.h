// Positions, distances and axis-wise box tests. A box test is the two axis tests together.
#pragma once

#include <cmath>

#include "platform/display/node.h"

namespace mirefall {

namespace util {
/// The position plus that of every parent; their scales and rotations are not applied.
Vec2 getAbsolute(const Node* node);
inline double getAbsoluteX(const Node* node) {
    return getAbsolute(node).x;
}
inline double getAbsoluteY(const Node* node) {
    return getAbsolute(node).y;
}

/// Signed: the first one's absolute x, or y, minus the second's.
inline double getDistance(const Node* first, const Node* second) {
    return getAbsoluteX(first) - getAbsoluteX(second);
}
inline double getDistanceY(const Node* first, const Node* second) {
    return getAbsoluteY(first) - getAbsoluteY(second);
}

/// Whether `first` is less than `margin` from `second` moved by `shift`, along one axis.
inline bool isCollidedXBase(Vec2 first, Vec2 second, double margin, double shift = 0) {
    return std::abs(first.x - (second.x + shift)) < margin;
}
inline bool isCollidedYBase(Vec2 first, Vec2 second, double margin, double shift = 0) {
    return std::abs(first.y - (second.y + shift)) < margin;
}
inline bool isCollidedXBase(const Node* first, const Node* second, double margin, double shift = 0) {
    return isCollidedXBase(first->position(), second->position(), margin, shift);
}
inline bool isCollidedYBase(const Node* first, const Node* second, double margin, double shift = 0) {
    return isCollidedYBase(first->position(), second->position(), margin, shift);
}
/// The same on absolute positions.
inline bool isCollidedX(const Node* first, const Node* second, double margin, double shift = 0) {
    return isCollidedXBase(getAbsolute(first), getAbsolute(second), margin, shift);
}
inline bool isCollidedY(const Node* first, const Node* second, double margin, double shift = 0) {
    return isCollidedYBase(getAbsolute(first), getAbsolute(second), margin, shift);
}

/// Strictly inside the current level's play area.
bool inSceneLimits(Vec2 punto);
}  // namespace util

namespace maths {
/// A unit vector: 0 degrees points up, 90 to the right.
inline Vec2 vectorFromAngle(double angle) {
    return {std::cos(radians(angle - 90)), std::sin(radians(angle - 90))};
}
inline double distanceBetweenVectors(Vec2 first, Vec2 second) {
    return (first - second).length();
}
constexpr double distanceBetweenVectorsSquared(Vec2 first, Vec2 second) {
    const Vec2 gap = first - second;
    return gap.x * gap.x + gap.y * gap.y;
}
}  // namespace maths

}  // namespace mirefall
