// The small values everything is written in: points, boxes, colours and durations.
#pragma once

#include <chrono>
#include <cmath>
#include <numbers>

namespace mirefall {

using namespace std::chrono_literals;

/// A span of game time. Write `300ms`, `2s` or `Millis(n)`.
using Millis = std::chrono::duration<double, std::milli>;

/// Logic advances in fixed steps of this length.
inline constexpr Millis kFrameTime{1000.0 / 60};

/// As a number of runs or repeats: never end.
inline constexpr int kForever = -1;

/// A point or a direction in content units; y grows downward.
struct Vec2 {
    double x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(double k) const { return {x / k, y / k}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;
    double length() const { return std::sqrt(x * x + y * y); }
};

/// An upright box.
struct Bounds {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;

    static constexpr Bounds around(Vec2 centre, double halfWidth, double halfHeight) {
        return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
    }
    constexpr double width() const { return xMax - xMin; }
    constexpr double height() const { return yMax - yMin; }
    constexpr Vec2 centre() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    constexpr bool contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    constexpr bool overlaps(const Bounds& o) const {
        return xMin < o.xMax && o.xMin < xMax && yMin < o.yMax && o.yMin < yMax;
    }
};

/// Components run from 0 to 1 and are clamped when drawn.
struct Color {
    double r = 1, g = 1, b = 1, a = 1;

    static constexpr Color grey(double level, double alpha = 1) { return {level, level, level, alpha}; }
    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};
inline constexpr Color kWhite{1, 1, 1}, kBlack{0, 0, 0}, kClear{0, 0, 0, 0};

constexpr double radians(double angle) {
    return angle * std::numbers::pi / 180;
}
constexpr double degrees(double angle) {
    return angle * 180 / std::numbers::pi;
}

}  // namespace mirefall
