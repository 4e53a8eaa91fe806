// Cables lying on the floor: a smooth curve through the points of the entry, or a wave across the level, laid
// in textured pieces.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "objects/ground/ground.h"
#include "objects/kinds.h"
#include "platform/core/log.h"
#include "platform/display/screen.h"
#include "world/level.h"

namespace mirefall {
namespace {

// The sine runs on the index of the point and not on its coordinate, so a larger step also
// stretches the wave. With the defaults one full wave takes about 31 points, or 628 units.
std::vector<Vec2> wave(const Record& options) {
    const Level& scene = level();
    const bool alongX = options.text("direction", "x") == "x";
    const double step = options.number("step", 20), amplitude = options.number("amplitude", 40);
    const double frequency = options.number("frequency", 0.2);
    const double from = alongX ? scene.minX : scene.minY, to = alongX ? scene.maxX : scene.maxY;
    const double base = alongX ? options.number("y", screen::centerY) : options.number("x", screen::centerX);
    std::vector<Vec2> points;
    // A step of zero or less would never carry the loop past its end. The empty result leaves the
    // cable as a group without pieces.
    if (step <= 0) return points;
    int k = 0;
    for (double along = from; along <= to; along += step, ++k) {
        const double across = base + std::sin(k * frequency) * amplitude;
        points.push_back(alongX ? Vec2{along, across} : Vec2{across, along});
    }
    return points;
}

}  // namespace

// A Catmull-Rom spline, which passes through each given point. The end points stand in for their
// missing neighbours. Each span adds smoothness + 1 samples, so three points at 12 give 26, with
// the middle point in there twice.
std::vector<Vec2> kinds::curvaCavo(const std::vector<Vec2>& points, int smoothness) {
    std::vector<Vec2> samples;
    if (points.empty()) return samples;
    // A lone point has no span to follow, and a smoothness of 0 would divide by zero below, so the
    // points come back as they are.
    if (points.size() == 1 || smoothness < 1) return points;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 p1 = points[i], p2 = points[i + 1];
        const Vec2 p0 = i > 0 ? points[i - 1] : p1, p3 = i + 2 < points.size() ? points[i + 2] : p2;
        for (int step = 0; step <= smoothness; ++step) {
            const double t = static_cast<double>(step) / smoothness, t2 = t * t, t3 = t2 * t;
            const auto at = [&](double a0, double a1, double a2, double a3) {
                return 0.5 * (2 * a1 + (a2 - a0) * t + (2 * a0 - 5 * a1 + 4 * a2 - a3) * t2 +
                              (3 * a1 - a0 - 3 * a2 + a3) * t3);
            };
            samples.push_back({at(p0.x, p1.x, p2.x, p3.x), at(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    return samples;
}

void kinds::cavi(Ostacolo& cable) {
    const Record& entry = cable.def;
    std::vector<Vec2> points;
    if (const std::optional<Record> random = entry.maybeRecord("generaRandom"))
        points = wave(*random);
    else
        for (const Record& point : entry.list("path"))
            points.push_back({point.number("x"), point.number("y")});

    const Ref<Group> group = newGroup(level().gruppoPavimentoImpermeabile);
    // The node is set before the image is checked, so a cable with no "img" still has an empty
    // group.
    cable.setNode(group.get());
    cable.isPiatto = cable.alwaysDown = cable.skipZsorting = cable.posizionato = true;
    cable.isBloccante = false;
    const std::optional<std::string> img = entry.maybeText("img");
    if (!img) {
        print(entry.source(), ": a cable without \"img\" has nothing to be drawn with");
        return;
    }

    const double thickness = entry.number("thickness", 30);
    const std::vector<Vec2> samples = curvaCavo(points, entry.integer("smoothness", 12));
    Vec2 low{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    Vec2 high{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    // Adding to i, rather than subtracting from the unsigned size, keeps the loop from running
    // when there are no samples.
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        const Vec2 from = samples[i], to = samples[i + 1], along = to - from;
        const double length = std::hypot(along.x, along.y);
        // Skips the repeated samples where two spans join, which have no direction to lay a piece
        // along.
        if (length <= 0) continue;
        const Vec2 middle = (from + to) / 2;
        // Each piece is centred between its ends and then turned: from (0, 0) to (30, 40) it is 50
        // long, sits at (15, 20) and is rotated by about 53 degrees.
        const Ref<Shape> piece = newRect(group.get(), middle.x, middle.y, length, thickness);
        paintTiled(piece.get(), *img, {thickness, thickness});
        piece->rotation = std::atan2(along.y, along.x) * 180 / std::numbers::pi;
        for (const Vec2 end : {from, to}) {
            low = {std::min(low.x, end.x), std::min(low.y, end.y)};
            high = {std::max(high.x, end.x), std::max(high.y, end.y)};
        }
    }
    // The bounds start out reversed and stay so if no piece was laid, in which case there is no
    // centre to compute.
    if (low.x > high.x) return;
    const Vec2 centre = (low + high) / 2;
    // Only the shape of the path counts, not where its coordinates lie: the middle of its bounds
    // goes to the screen centre plus the entry's offset. The bounds follow the centre line and
    // leave the thickness out.
    group->setPosition(screen::center + entry.offset() - centre);
}

}  // namespace mirefall
