// Affine maps of the plane, and the boxes they carry.
#pragma once

#include <algorithm>
#include <optional>

#include "platform/core/types.h"

namespace mirefall {

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Matrix translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    /// Scales, then turns clockwise by degrees, then moves.
    static Matrix placing(Vec2 position, double xScale, double yScale, double rotation) {
        if (rotation == 0) return {xScale, 0, 0, yScale, position.x, position.y};
        const double cos = std::cos(radians(rotation)), sin = std::sin(radians(rotation));
        return {cos * xScale, sin * xScale, -sin * yScale, cos * yScale, position.x, position.y};
    }

    constexpr Vec2 operator*(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// `inner` first, then this.
    constexpr Matrix operator*(const Matrix& inner) const {
        const Vec2 origin = *this * Vec2{inner.tx, inner.ty};
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    /// The upright box around the image of `box`.
    Bounds operator*(const Bounds& box) const {
        const double w = box.width() / 2, h = box.height() / 2;
        return Bounds::around(*this * box.centre(), std::abs(a * w) + std::abs(c * h),
                              std::abs(b * w) + std::abs(d * h));
    }
    constexpr bool operator==(const Matrix&) const = default;

    constexpr double determinant() const { return a * d - b * c; }
    /// Nothing when it flattens the plane.
    std::optional<Matrix> inverse() const {
        const double k = determinant();
        if (!std::isnormal(k)) return std::nullopt;
        return Matrix{d / k, -b / k, -c / k, a / k, (c * ty - d * tx) / k, (b * tx - a * ty) / k};
    }
    /// Whether upright boxes stay upright.
    bool isUpright() const {
        constexpr double kTolerance = 1e-9;
        return std::abs(b) + std::abs(c) < kTolerance || std::abs(a) + std::abs(d) < kTolerance;
    }
};

constexpr Bounds united(const Bounds& a, const Bounds& b) {
    return {std::min(a.xMin, b.xMin), std::min(a.yMin, b.yMin), std::max(a.xMax, b.xMax),
            std::max(a.yMax, b.yMax)};
}

}  // namespace mirefall
