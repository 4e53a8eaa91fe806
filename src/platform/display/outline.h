// The geometry of outlines: measuring them, testing points, and cutting them into convex pieces.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/core/types.h"

namespace mirefall::outlines {

/// Four corners in order around a convex piece.
using Piece = std::array<Vec2, 4>;

constexpr double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
/// Top-left, bottom-left, bottom-right, top-right.
constexpr Piece cornersOf(const Bounds& box) {
    return {{{box.xMin, box.yMin}, {box.xMin, box.yMax}, {box.xMax, box.yMax}, {box.xMax, box.yMin}}};
}

Bounds boundsOf(std::span<const Vec2> points);
/// By the even-odd rule.
bool contains(std::span<const Vec2> outline, Vec2 point);
/// The inside of any outline, even one that crosses itself, as trapezoids.
std::vector<Piece> fill(std::span<const Vec2> outline);
/// A band along the points, with mitred joints.
std::vector<Piece> stroke(std::span<const Vec2> points, double width, bool isClosed);
std::vector<Vec2> roundedBox(const Bounds& box, Vec2 radii);

}  // namespace mirefall::outlines
