// Where the bones of a build lie in a pose, in cells of the frame.
#pragma once

#include "figure/model.h"

namespace content::figure {

struct Point {
    double x = 0, y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double dot(Point other) const { return x * other.x + y * other.y; }
};

// Turned clockwise, as seen on the screen.
Point rotated(Point point, double degrees);

// A bone runs through three points (shoulder, elbow, wrist) with a radius at each.
struct Span {
    std::array<Point, 3> points;
    std::array<double, 3> radii{};
    double capLength = 0;  // of its two ends; 0 makes them round
    Point anchor;          // where grids hang, on a corner of a cell
    double angle = 0;      // how far grids on it are turned clockwise
};

class Skeleton {
public:
    // The figure stands at the middle of the frame's bottom edge, with a row left for its outline.
    Skeleton(const Build& build, const Pose& pose, int frameWidth, int frameHeight);

    const Span& operator[](Bone bone) const { return spans_[static_cast<size_t>(bone)]; }

private:
    Span& at(Bone bone) { return spans_[static_cast<size_t>(bone)]; }
    void placeLeg(Bone leg, Bone foot, Point hip, Pair angles, const Build& build);
    void placeArm(Bone arm, Bone hand, Point shoulder, Pair angles, const Build& build, const Pose& pose);
    void standOnGround(double x, double groundY);

    std::array<Span, static_cast<size_t>(Bone::kCount)> spans_;
};

// The box that heads, faces, hair and hats are drawn against; the neck is the middle of its bottom edge.
constexpr int kHeadWidth = 12, kHeadHeight = 11;

}  // namespace content::figure
