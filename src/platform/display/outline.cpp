/*
 * Cuts filled shapes and thick lines into four-cornered pieces, and answers bounds and inside
 * tests for outlines. Filling sorts the edges by their top, sweeps down over them and pairs
 * neighbours from left to right, giving out a trapezoid when a pair breaks up. Its edges point at
 * one another inside one vector, which must not grow or be reordered once the sweep has begun.
 * Stroking instead pushes each point out along its joint and makes one piece per segment.
 */
#include "platform/display/outline.h"

#include "platform/display/matrix.h"

namespace mirefall::outlines {

namespace {

constexpr double kTiny = 1e-6;
/// A joint reaches out no further than this many half widths.
constexpr double kMitreLimit = 3;

struct Edge {
    Vec2 top;
    double bottom, slope;
    const Edge* partner = nullptr;  ///< The right side of the trapezoid that is open on this edge.
    double openSince = 0;

    double xAt(double y) const { return top.x + (y - top.y) * slope; }
};

std::vector<Edge> edgesFromTop(std::span<const Vec2> outline) {
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        Vec2 top = outline[i], bottom = outline[(i + 1) % outline.size()];
        if (top.y > bottom.y) std::swap(top, bottom);
        const double slope = (bottom.x - top.x) / (bottom.y - top.y);
        // A level edge or a repeated point divides by zero, and the infinite or undefined slope
        // drops it. The sweep needs x as a function of y, and the edges at either side still bound
        // the shape.
        if (std::isfinite(slope)) edges.push_back({top, bottom.y, slope});
    }
    std::ranges::sort(edges, {}, [](const Edge& edge) { return edge.top.y; });
    return edges;
}

/// Sorts the edges from left to right just below `y`, and gives how far down, `limit` at most, that holds.
double sortAcross(std::vector<Edge*>& active, double y, double limit) {
    // Edges that meet at `y` have the same x there, so they are compared slightly below it, at
    // most halfway to the limit.
    const double probe = y + std::min(kTiny, (limit - y) / 2);
    std::ranges::sort(active, {}, [probe](const Edge* edge) { return edge->xAt(probe); });
    for (std::size_t i = 1; i < active.size(); ++i) {
        // Positive when the left edge gains on the right one. Slopes 1 and -1 starting 10 apart
        // close at 2 per unit and cross 5 further down, where the order must be sorted anew.
        const double closing = active[i - 1]->slope - active[i]->slope;
        if (closing <= 0) continue;
        const double crossing = y + (active[i]->xAt(y) - active[i - 1]->xAt(y)) / closing;
        if (crossing > probe) limit = std::min(limit, crossing);
    }
    return limit;
}

Vec2 normalOf(Vec2 from, Vec2 to) {
    // The points must differ, or this divides by zero; `stroke` drops near repeats first.
    const Vec2 along = (to - from) / (to - from).length();
    return {-along.y, along.x};
}

}  // namespace

Bounds boundsOf(std::span<const Vec2> points) {
    if (points.empty()) return {};
    Bounds box = Bounds::around(points[0], 0, 0);
    for (const Vec2 p : points) box = united(box, {p.x, p.y, p.x, p.y});
    return box;
}

bool contains(std::span<const Vec2> outline, Vec2 point) {
    bool isInside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Counts the edges to the right of the point, an odd number meaning inside. Taking one end
        // as above and the other as not counts a shared corner once, and keeps level edges out of
        // the division.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            isInside = !isInside;
    }
    return isInside;
}

// A line sweeps downward. A trapezoid stays open for as long as the same two edges bound it.
std::vector<Piece> fill(std::span<const Vec2> outline) {
    std::vector<Piece> pieces;
    std::vector<Edge> edges = edgesFromTop(outline);
    std::vector<Edge*> active;
    double y = 0;
    const auto pair = [&](Edge& left, const Edge* right) {
        // An unchanged pair stays open across several bands, so one trapezoid can span them. A
        // changed one is closed at the current `y`, which must be up to date before each call.
        if (left.partner == right) return;
        if (const Edge* old = left.partner) {
            const double top = left.openSince;
            pieces.push_back(
                {{{left.xAt(top), top}, {left.xAt(y), y}, {old->xAt(y), y}, {old->xAt(top), top}}});
        }
        left.partner = right;
        left.openSince = y;
    };
    for (auto next = edges.begin(); next != edges.end() || !active.empty();) {
        // Jumps over the empty gap between separate parts of the outline.
        if (active.empty()) y = next->top.y;
        while (next != edges.end() && next->top.y <= y) active.push_back(&*next++);
        double limit = next != edges.end() ? next->top.y : active[0]->bottom;
        for (const Edge* edge : active) limit = std::min(limit, edge->bottom);
        limit = sortAcross(active, y, limit);
        // Edges 0 and 1 bound a filled stretch, 2 and 3 the next. Odd places get no partner, which
        // also closes what an edge had open before a crossing moved it there.
        for (std::size_t i = 0; i < active.size(); ++i)
            pair(*active[i], i % 2 == 0 && i + 1 < active.size() ? active[i + 1] : nullptr);
        y = limit;
        // A left edge is closed before it leaves the sweep. If its partner ends first, the next
        // round closes it at the same `y`, reading the old partner from `edges`, where it still
        // lies.
        for (Edge* edge : active)
            if (edge->bottom <= y) pair(*edge, nullptr);
        std::erase_if(active, [y](const Edge* edge) { return edge->bottom <= y; });
    }
    return pieces;
}

std::vector<Piece> stroke(std::span<const Vec2> given, double width, bool isClosed) {
    std::vector<Vec2> points;
    for (const Vec2 p : given)
        if (points.empty() || (p - points.back()).length() > kTiny) points.push_back(p);
    if (isClosed && points.size() > 1 && (points.front() - points.back()).length() <= kTiny)
        points.pop_back();
    const std::size_t count = points.size();
    if (count < 2) return {};

    const auto reachAt = [&](std::size_t i) {
        const Vec2 before = points[(i + count - 1) % count], here = points[i],
                   after = points[(i + 1) % count];
        if (!isClosed && i == 0) return normalOf(here, after);
        if (!isClosed && i == count - 1) return normalOf(before, here);
        // The mean of two unit normals shortens as the bend sharpens, so dividing by its length
        // twice gives the mitre. At a right angle the length is about 0.71 and the reach 1.41 half
        // widths. A line that doubles straight back has no mean and takes the first normal.
        const Vec2 mean = (normalOf(before, here) + normalOf(here, after)) / 2;
        const double length = mean.length();
        return length < kTiny ? normalOf(before, here) : mean / length * std::min(1 / length, kMitreLimit);
    };
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < (isClosed ? count : count - 1); ++i) {
        const std::size_t j = (i + 1) % count;
        // Neighbouring segments compute the same reach at their shared point, so their pieces meet
        // without a gap.
        const Vec2 from = reachAt(i) * (width / 2), to = reachAt(j) * (width / 2);
        pieces.push_back({points[i] - from, points[i] + from, points[j] + to, points[j] - to});
    }
    return pieces;
}

std::vector<Vec2> roundedBox(const Bounds& box, Vec2 radii) {
    radii = {std::clamp(radii.x, 0.0, box.width() / 2), std::clamp(radii.y, 0.0, box.height() / 2)};
    // Steps grow with the root of the larger radius: 16 gives 8 steps, 0 still gives 2, and 256 or
    // more gives 32.
    const int steps = std::clamp(static_cast<int>(std::sqrt(std::max(radii.x, radii.y)) * 2), 2, 32);
    const Piece centres =
        cornersOf({box.xMin + radii.x, box.yMin + radii.y, box.xMax - radii.x, box.yMax - radii.y});
    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            // Corner 0 turns from 90 to 180 degrees, from straight above its centre to its left.
            // The centres must therefore run top left, bottom left, bottom right, top right. A
            // zero radius yields repeated points.
            const double angle = radians(90 * (corner + 1 + static_cast<double>(step) / steps));
            points.push_back(centres[corner] + Vec2{std::cos(angle) * radii.x, -std::sin(angle) * radii.y});
        }
    }
    return points;
}

}  // namespace mirefall::outlines
