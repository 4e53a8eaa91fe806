/*
 * Turns each requested shape into Box2D shapes placed relative to the node, working in content
 * units and converting to metres only as a shape is filled in. Boxes and circles map one to one,
 * while a polygon is reduced to its convex hull and may yield several pieces. Input too small or
 * degenerate for Box2D ends as a box or circle of a minimum size, so every entry gives at least
 * one shape.
 */
#include "platform/physics/fixtures.h"

#include <algorithm>
#include <span>

#include "platform/display/group.h"
#include "platform/physics/world.h"

namespace mirefall {
namespace {

// Box2D aborts on polygons that are flatter than this or whose corners are closer. In content units.
constexpr double kMinHalfSize = 0.25, kWeldDistance = 0.2, kMinArea = 0.25;

// Twice the signed area of the triangle; zero when the three points lie in line.
double cross(Vec2 origin, Vec2 a, Vec2 b) {
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

double area(std::span<const Vec2> convex) {
    double twice = 0;
    for (std::size_t i = 2; i < convex.size(); ++i) twice += cross(convex[0], convex[i - 1], convex[i]);
    return std::abs(twice) / 2;
}

std::vector<Vec2> hullOf(std::span<const Vec2> given) {
    std::vector<Vec2> points;
    // The earlier of two close points wins: of x = 0, 0.15 and 0.3 on one line, 0.15 is dropped
    // and 0.3 stays.
    for (const Vec2 point : given)
        if (isUsable(point) &&
            std::ranges::none_of(points, [&](Vec2 kept) { return (kept - point).length() < kWeldDistance; }))
            points.push_back(point);
    if (points.size() < 3) return points;
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });

    std::vector<Vec2> hull;
    for (int side = 0; side < 2; ++side) {
        const std::size_t base = hull.size();
        for (const Vec2 point : points) {
            // `base` keeps the second side from popping corners of the first. Corners in line go
            // too, so points all on one line leave just two.
            while (hull.size() >= base + 2 && cross(hull[hull.size() - 2], hull.back(), point) <= 0)
                hull.pop_back();
            hull.push_back(point);
        }
        // The last point of a side is the first of the other, so it is dropped here to avoid a
        // duplicate.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

b2PolygonShape boxShape(Vec2 centre, double halfWidth, double halfHeight) {
    // With the minimum as the first argument, `std::max` also returns it for a NaN size.
    const auto half = [](double size) { return toMetres(std::max(kMinHalfSize, std::abs(size))); };
    b2PolygonShape box;
    box.SetAsBox(half(halfWidth), half(halfHeight), toMetres(isUsable(centre) ? centre : Vec2{}), 0);
    return box;
}

b2PolygonShape boundingBoxShape(std::span<const Vec2> points, Vec2 origin) {
    if (points.empty()) return boxShape(origin, 0, 0);
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Vec2::y);
    const Bounds bounds{left.x, top.y, right.x, bottom.y};
    return boxShape(origin + bounds.centre(), bounds.width() / 2, bounds.height() / 2);
}

// A hull with more corners than Box2D takes is cut into a fan of pieces.
void addPolygon(std::vector<FixtureShape>& out, const BodyPolygon& polygon, Vec2 origin) {
    const std::vector<Vec2> hull = hullOf(polygon.points);
    const std::size_t before = out.size();
    // Pieces share corner 0 and one edge: with a limit of 8, ten corners give 0 to 7, then 0, 7, 8
    // and 9.
    for (std::size_t from = 1; from + 1 < hull.size(); from += b2_maxPolygonVertices - 2) {
        std::vector<Vec2> piece{hull[0]};
        for (std::size_t i = from; i < hull.size() && piece.size() < b2_maxPolygonVertices; ++i)
            piece.push_back(hull[i]);
        if (area(piece) < kMinArea) continue;
        std::vector<b2Vec2> corners;
        for (const Vec2 point : piece) corners.push_back(toMetres(origin + point));
        b2PolygonShape shape;
        shape.Set(corners.data(), static_cast<int>(corners.size()));
        out.emplace_back(shape);
    }
    // Reached with fewer than three hull corners or when each piece was too small.
    if (out.size() == before) out.emplace_back(boundingBoxShape(hull, origin));
}

Vec2 pictureCentre(Node& node) {
    if (const Group* group = node.asGroup(); group && !group->anchorChildren) return {};
    // An anchor of 0 on a width of 40 gives 20; an anchor of 0.5 gives 0.
    return {(0.5 - node.anchorX) * node.width(), (0.5 - node.anchorY) * node.height()};
}

}  // namespace

std::vector<FixtureShape> fixtureShapes(Node& node, const std::vector<BodyShape>& shapes) {
    if (shapes.empty()) return {boxShape(pictureCentre(node), node.width() / 2, node.height() / 2)};
    std::vector<FixtureShape> out;
    for (const BodyShape& shape : shapes) {
        if (const auto* box = std::get_if<BodyBox>(&shape)) {
            out.emplace_back(boxShape({box->x, box->y}, box->halfWidth, box->halfHeight));
        } else if (const auto* polygon = std::get_if<BodyPolygon>(&shape)) {
            addPolygon(out, *polygon, pictureCentre(node));
        } else {
            b2CircleShape circle;
            circle.m_p = toMetres(pictureCentre(node));
            circle.m_radius = toMetres(std::max(kMinHalfSize, std::get<BodyCircle>(shape).radius));
            out.emplace_back(circle);
        }
    }
    return out;
}

}  // namespace mirefall
