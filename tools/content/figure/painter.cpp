/*
 * Paints a pose into an array of cells and turns it into colours only at the end. A cell remembers
 * the plane drawn on it, so shapes may come in list order: a nearer plane stays, and on an equal
 * one the later shape wins. Stumps are handled before anything is drawn, because they set the bone
 * ends that drawing reads. Contours and the outline come last, as they compare a cell with its
 * finished neighbours.
 */
#include "figure/painter.h"

#include <algorithm>
#include <cmath>

#include "figure/skeleton.h"

namespace content::figure {
namespace {

// From the back to the front. A contour line runs where one plane lies over another.
enum Plane { kEmpty, kBehind, kFarArm, kFarLeg, kNearLeg, kTrunk, kHead, kNearArm, kInFront };

// Indexed by Bone, so the order must follow that enum; the assertion below checks only the count.
// A hand or foot shares its limb's plane, so the later of the two shapes lies on top.
constexpr Plane kPlaneOfBone[] = {kFarArm, kFarArm, kFarLeg, kFarLeg,  kNearLeg, kNearLeg,
                                  kTrunk,  kTrunk,  kHead,   kNearArm, kNearArm};
static_assert(std::size(kPlaneOfBone) == static_cast<size_t>(Bone::kCount));

constexpr Point kToLight = {-0.72, -0.69};
constexpr double kRaggedDepths[] = {0, 1.6, 0.4, 0, 2.2, 1, 0};

struct Cell {
    Plane plane = kEmpty;
    Paint paint;
    int shade = 0;  // tones of light or shadow on top of the paint
    int item = 0;
    bool mask = false;
    bool seamless = false;  // at a shoulder or hip, where a limb grows out of the trunk
};

// A point as a bone sees it.
struct OnSpan {
    double distance = 1e9;  // 1 is the surface
    double t = 0;           // 0 at the bone's root and 1 at its tip; beyond them in the caps
    double across = 0;      // cells from its axis
    double length = 0;
    // Left unscaled: zero on the axis and of length 1 at the surface, so shading strengthens
    // towards the edge.
    Point normal;
};

OnSpan project(const Span& span, Point point, double grow) {
    OnSpan best;
    for (int half = 0; half < 2; ++half) {
        const Point axis = span.points[half + 1] - span.points[half], offset = point - span.points[half];
        const double length = std::sqrt(axis.dot(axis));
        const Point direction = length > 0 ? axis * (1 / length) : Point{0, 1},
                    side{-direction.y, direction.x};
        const double run = offset.dot(direction), within = std::clamp(run, 0.0, length);
        const double share = length > 0 ? within / length : 0;
        const double radius = std::lerp(span.radii[half], span.radii[half + 1], share) + grow;
        const bool atEnd = half == 0 ? run < 0 : run > length;
        // At the joint between the halves the cap is as long as the radius and so stays round,
        // except on parts wider than 2.5; capLength shapes the outer ends.
        const double cap = span.capLength > 0 && (atEnd || radius > 2.5) ? span.capLength : radius;
        const double across = offset.dot(side);
        const Point normal = side * (across / radius) + direction * ((run - within) / cap);
        const double distance = std::sqrt(normal.dot(normal));
        if (distance >= best.distance) continue;
        // Each half makes up half of t: 3 cells along a second half of length 6 give (1 + 0.5) / 2
        // = 0.75. Using run, not the clamped value, lets t leave the range 0 to 1 in the caps.
        best = {distance, (half + (length > 0 ? run / length : 0)) / 2, across, length * 2, normal};
    }
    return best;
}

// The remainder of a negative number is negative in C++, hence the second step: -1 in a size of 7
// gives (-1 + 7) % 7 = 6.
int wrapped(int value, size_t size) {
    const int count = static_cast<int>(size);
    return (value % count + count) % count;
}

// How a grid lies in the frame.
struct GridFrame {
    Point anchor, right;
    Point corner;      // its top left, from the anchor
    double slide = 0;  // cells sideways for each row down

    // Goes from the frame back to the grid, so a turned grid has no holes. Rounding down keeps
    // -0.5 in column -1, outside the grid, where a plain cast would make it 0.
    std::pair<int, int> cellAt(Point point) const {
        const Point offset = point - anchor;
        const double down = offset.dot({-right.y, right.x});
        const double across = offset.dot(right) - std::round(down * slide);
        return {static_cast<int>(std::floor(across - corner.x)),
                static_cast<int>(std::floor(down - corner.y))};
    }
};

class Painter {
public:
    Painter(const Figure& figure, const Pose& pose)
        : figure_(figure),
          pose_(pose),
          skeleton_(figure.build, pose, figure.width, figure.height),
          cells_(static_cast<size_t>(figure.width * figure.height)) {
        ends_.fill(kWhole);
    }

    Canvas paint(Color outline) {
        for (const Shape& shape : figure_.shapes) {
            if (shape.kind == Shape::Kind::kStump && shows(shape)) cut(shape);
        }
        for (const Shape& shape : figure_.shapes) {
            // A negative end marks a bone that is gone, which drops its grids too; a bone that is
            // merely shortened keeps its grids whole.
            if (!shows(shape) || endOf(shape.bone) < 0) continue;
            if (shape.kind == Shape::Kind::kCover) drawCover(shape);
            if (shape.kind == Shape::Kind::kGrid) drawGrid(shape);
        }
        Canvas canvas(figure_.width, figure_.height);
        forEachCell([&](int x, int y) { canvas.set(x, y, colorAt(x, y, outline)); });
        // Turning the finished picture takes its light and contours along.
        return pose_.mirror != 0 ? canvas.mirrored() : canvas;
    }

private:
    static constexpr double kWhole = 1e9;

    template <class Visit>
    void forEachCell(Visit visit) const {
        for (int y = 0; y < figure_.height; ++y) {
            for (int x = 0; x < figure_.width; ++x) visit(x, y);
        }
    }

    // Visits the cells that lie within `margin` of the box around some points.
    template <class Visit>
    void forEachCellNear(std::initializer_list<Point> points, double margin, Visit visit) const {
        const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
        const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
        const int lastX = std::min<int>(figure_.width - 1, right.x + margin);
        const int lastY = std::min<int>(figure_.height - 1, bottom.y + margin);
        for (int y = std::max<int>(0, top.y - margin); y <= lastY; ++y) {
            for (int x = std::max<int>(0, left.x - margin); x <= lastX; ++x) visit(x, y);
        }
    }

    Cell& cell(int x, int y) { return cells_[y * figure_.width + x]; }
    Cell peek(int x, int y) const {
        const bool inside = x >= 0 && y >= 0 && x < figure_.width && y < figure_.height;
        return inside ? cells_[y * figure_.width + x] : Cell{};
    }
    double& endOf(Bone bone) { return ends_[static_cast<size_t>(bone)]; }

    bool shows(const Shape& shape) const {
        return (shape.onlyIf.empty() || pose_.tags.contains(shape.onlyIf)) &&
               !pose_.tags.contains(shape.unless);
    }

    static Plane planeOf(const Shape& shape) {
        if (shape.depth == Depth::kOwn) return kPlaneOfBone[static_cast<size_t>(shape.bone)];
        return shape.depth == Depth::kBack ? kBehind : kInFront;
    }

    void cut(const Shape& stump) {
        constexpr std::pair<Bone, Bone> kTips[] = {{Bone::kNearArm, Bone::kNearHand},
                                                   {Bone::kFarArm, Bone::kFarHand},
                                                   {Bone::kNearLeg, Bone::kNearFoot},
                                                   {Bone::kFarLeg, Bone::kFarFoot}};
        // An end of 0.6 keeps the bone up to t = 0.6; 0 or less removes it with its root cap,
        // which a limit of 0 would leave.
        endOf(stump.bone) = stump.from > 0 ? stump.from : -1;
        for (const auto& [limb, tip] : kTips) {
            if (limb == stump.bone) endOf(tip) = -1;
        }
    }

    void drawCover(const Shape& shape) {
        const Span& span = skeleton_[shape.bone];
        const Plane plane = planeOf(shape);
        const bool far = plane == kFarArm || plane == kFarLeg;
        const bool isLeg = shape.bone == Bone::kNearLeg || shape.bone == Bone::kFarLeg;
        const double margin = std::ranges::max(span.radii) + shape.grow + 1;
        forEachCellNear({span.points[0], span.points[1], span.points[2]}, margin, [&](int x, int y) {
            const OnSpan on = project(span, {x + 0.5, y + 0.5}, shape.grow);
            if (on.distance > 1 || cell(x, y).plane > plane || on.t > endOf(shape.bone)) return;
            // The limits 0 and 1 are opened up to take in the caps, where t runs past them; other
            // limits cut straight across.
            double from = shape.from > 0 ? shape.from : -kWhole, to = shape.to < 1 ? shape.to : kWhole;
            if (shape.ragged) {
                const int column = wrapped(std::floor(on.across), std::size(kRaggedDepths));
                // Depths are in cells and t is a share of the bone, so 1.6 cells on a bone 16 long
                // move the edge by 0.1. The torso tears where the cover starts, other bones where
                // it stops.
                const double torn = kRaggedDepths[column] / std::max(on.length, 1.0);
                shape.bone == Bone::kTorso ? from += torn : to -= torn;
            }
            if (on.t < from || on.t > to) return;
            const double light = on.normal.dot(kToLight);
            // Far limbs darken below 0.05 already, where near ones wait for -0.36, and their
            // highlights are dropped below, so they recede.
            const int shade = light > (far ? 0.55 : 0.38) ? 1 : light < (far ? 0.05 : -0.36) ? -1 : 0;
            const bool seamless = isLeg ? on.t < 0.25 : shape.bone == Bone::kNearArm && on.t < 0.1;
            cell(x, y) = {plane,      shape.paint, far ? std::min(shade, 0) : shade,
                          shape.item, shape.mask,  seamless};
        });
    }

    // Free rotation would scramble the pixels, so grids turn by quarters, and those on the trunk follow the
    // rest of its lean by sliding their rows.
    GridFrame gridFrame(const Shape& shape) const {
        const Span& span = skeleton_[shape.bone];
        const bool trunk = shape.bone == Bone::kTorso || shape.bone == Bone::kSkirt;
        // A lean of 100 degrees turns the grid by 90 and leaves 10 for the slide of its rows.
        const double quarters = std::round(span.angle / 90) * 90;
        double turn = trunk || shape.bone == Bone::kHead ? quarters : 0;
        if (shape.swing) turn = std::round(span.angle / 15) * 15;
        GridFrame frame{span.anchor, rotated({1, 0}, turn), Point(shape.x, shape.y)};
        if (trunk && !shape.swing) {
            // At most 45 degrees remain, so spine.y stays clear of zero and a row slides by at
            // most one cell against the next.
            const Point spine = rotated({0, 1}, span.angle - quarters);
            frame.slide = spine.x / spine.y;
        }
        if (shape.bone == Bone::kHead) frame.corner = frame.corner - Point{kHeadWidth / 2, kHeadHeight};
        if (shape.face) frame.corner.x += pose_.look;
        return frame;
    }

    void drawGrid(const Shape& shape) {
        const Plane plane = planeOf(shape);
        const int height = std::ssize(shape.rows), width = std::ssize(shape.rows[0]);
        const GridFrame frame = gridFrame(shape);
        forEachCell([&](int x, int y) {
            Cell& target = cell(x, y);
            const bool painted = shape.clip || shape.tile;
            // A clipped or tiled grid colours only cells already drawn on its own plane, so it
            // must come after the covers it decorates; a plain one may widen the figure.
            if (painted ? target.plane != plane : target.plane > plane) return;
            // Item numbers start again for the masked template, so the mask is compared as well;
            // without this test a pattern would run on to skin or other clothes.
            if (shape.tile && (target.item != shape.item || target.mask != shape.mask)) return;
            auto [column, row] = frame.cellAt({x + 0.5, y + 0.5});
            if (shape.tile) {
                column = wrapped(column, width);
                row = wrapped(row, height);
            }
            if (column < 0 || row < 0 || column >= width || row >= height) return;
            const Paint paint = shape.rows[row][column];
            if (!paint.ramp) return;
            // A tile keeps the shade beneath it and so follows the curve of the limb; other grids
            // bring their own tones.
            target = {plane,      paint,      shape.tile ? target.shade : 0,
                      shape.item, shape.mask, painted && target.seamless};
        });
    }

    // How many tones darker a cell is for what lies over its neighbour; the side away from the light gets
    // the full line.
    static int contour(const Cell& here, const Cell& neighbour, bool awayFromLight) {
        if (neighbour.plane <= here.plane || neighbour.seamless) return 0;
        if (neighbour.plane == kTrunk && (here.plane == kFarLeg || here.plane == kNearLeg)) return 0;
        return awayFromLight && neighbour.plane != kHead ? 2 : 1;
    }

    Color colorAt(int x, int y, Color outline) const {
        const Cell here = peek(x, y);
        // Left and upper neighbours come first: the light comes from there, so a cell with one of
        // them in front lies on its shadow side, which side < 2 picks out below.
        const Cell around[] = {peek(x - 1, y), peek(x, y - 1), peek(x + 1, y), peek(x, y + 1)};
        if (here.plane == kEmpty) {
            const auto drawn = [](const Cell& other) { return other.plane != kEmpty && !other.mask; };
            return std::ranges::any_of(around, drawn) ? outline : Color{};
        }
        if (here.mask) return {};
        int darker = 0;
        for (int side = 0; side < 4; ++side) darker = std::max(darker, contour(here, around[side], side < 2));
        const int lit = std::max(here.paint.tone + here.shade, std::min<int>(here.paint.tone, kShade));
        // Contours count from the paint's tone and not the lit one: tone 3 with a highlight and a
        // full line gives min(4, 3 - 2) = 1.
        return (*here.paint.ramp)[darker ? std::min(lit, here.paint.tone - darker) : lit];
    }

    const Figure& figure_;
    const Pose& pose_;
    Skeleton skeleton_;
    std::vector<Cell> cells_;
    std::array<double, static_cast<size_t>(Bone::kCount)> ends_;  // where each bone is cut off
};

}  // namespace

// Each frame gets a painter of its own, so no cuts or cells carry over from the last pose.
Canvas paintFrame(const Figure& figure, const Pose& pose, Color outline) {
    return Painter(figure, pose).paint(outline);
}

}  // namespace content::figure
