/*
 * Turns geometry into masks, one byte per cell of a box. The oval and rectangle test each cell of
 * their box, while lines stamp a small oval nib along their segments. Polygons start as a closed
 * one-cell line and then gain their inside. Mask::add and has check the box first, so shapes and
 * neighbour tests may run past its edge.
 */
#include "picture/mask.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace content::picture {
namespace {

// Caps the cell count at 8192 * 8192 = 67,108,864, so the int product that sizes cells_ cannot
// overflow.
constexpr int kMaxSideCells = 8192;

Box boxAround(const std::vector<Point>& points) {
    Box box;
    for (const Point& point : points) box = box.joined({point.x, point.y, 1, 1});
    return box;
}

// Takes one step per cell of the longer distance, and at least one, so equal points do not divide
// by zero. From (0,0) to (4,2) y runs 0, 1, 1, 2, 2.
void addSegment(Mask& mask, Point from, Point to, const Mask& nib) {
    const int steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1});
    for (int step = 0; step <= steps; ++step) {
        const int x = from.x + static_cast<int>(std::floor((to.x - from.x) * step / double(steps) + 0.5));
        const int y = from.y + static_cast<int>(std::floor((to.y - from.y) * step / double(steps) + 0.5));
        nib.box().forEach([&](int dx, int dy) {
            if (nib.has(dx, dy)) mask.add(x + dx, y + dy);
        });
    }
}

}  // namespace

Mask::Mask(Box box) : box_{box.x, box.y, std::max(0, box.width), std::max(0, box.height)} {
    if (box_.width > kMaxSideCells || box_.height > kMaxSideCells)
        throw std::length_error("the shape is too big");
    cells_.resize(box_.width * box_.height);
}

void Mask::add(int x, int y) {
    if (box_.contains(x, y)) cells_[(y - box_.y) * box_.width + x - box_.x] = 1;
}

bool Mask::isBorder(int x, int y) const {
    return has(x, y) && !(has(x - 1, y) && has(x + 1, y) && has(x, y - 1) && has(x, y + 1));
}

bool Mask::touches(int x, int y) const {
    return !has(x, y) && (has(x - 1, y) || has(x + 1, y) || has(x, y - 1) || has(x, y + 1));
}

Mask rectMask(Box box, int cornerRadius) {
    // With a radius of 2 on a 10 by 10 box this is 2.5: the corner cell lies 2.83 away and is cut,
    // its neighbour at 2.24 is within 2.4 and stays.
    const double radius = std::min({cornerRadius + 0.5, box.width / 2.0, box.height / 2.0});
    return Mask::where(box, [&](int x, int y) {
        if (cornerRadius <= 0) return true;
        const double dx = std::max(0.0, radius - 0.5 - std::min(x - box.x, box.x + box.width - 1 - x));
        const double dy = std::max(0.0, radius - 0.5 - std::min(y - box.y, box.y + box.height - 1 - y));
        return std::hypot(dx, dy) <= radius - 0.1;
    });
}

Mask ovalMask(Box box) {
    return Mask::where(box, [&](int x, int y) {
        const double dx = (x - box.x + 0.5 - box.width / 2.0) / (box.width / 2.0 - 0.1);
        const double dy = (y - box.y + 0.5 - box.height / 2.0) / (box.height / 2.0 - 0.1);
        return dx * dx + dy * dy <= 1;
    });
}

Mask dotMask(const std::vector<Point>& points) {
    Mask mask(boxAround(points));
    for (const Point& point : points) mask.add(point.x, point.y);
    return mask;
}

Mask lineMask(const std::vector<Point>& points, int width) {
    Mask mask(boxAround(points).grown(width / 2));
    const Mask nib = ovalMask({-(width - 1) / 2, -(width - 1) / 2, width, width});
    for (size_t i = 1; i < points.size(); ++i) addSegment(mask, points[i - 1], points[i], nib);
    return mask;
}

Mask polygonMask(const std::vector<Point>& points) {
    std::vector<Point> closed = points;
    closed.push_back(points.front());
    Mask mask = lineMask(closed, 1);
    mask.box().forEach([&](int x, int y) {
        bool inside = false;
        for (size_t i = 1; i < closed.size(); ++i) {
            const Point a = closed[i - 1], b = closed[i];
            // An end exactly at y counts as not below it, so a shared corner is not counted twice,
            // and level edges are skipped before the division.
            if ((a.y > y) != (b.y > y) && x < a.x + double(b.x - a.x) * (y - a.y) / (b.y - a.y))
                inside = !inside;
        }
        if (inside) mask.add(x, y);
    });
    return mask;
}

}  // namespace content::picture
