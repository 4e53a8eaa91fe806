/*
 * Draws a wavy circle and stretches it to the size that a table gives for each `taglia`. Nothing
 * is random, so the same `taglia` gives the same outline each time.
 */
#include "objects/pozze.h"

#include <algorithm>

namespace mirefall::ostacoli {
namespace {

struct Blob {
    BodyBox piedi;
    int points;
    Vec2 size;
};

constexpr Blob kBlobs[] = {
    {{0, 0, 5, 1}, 32, {71, 35}},      {{0, 0, 5, 5}, 18, {38, 27}},     {{0, -4, 45, 8}, 81, {160, 62}},
    {{0, -5, 25, 20}, 68, {117, 105}}, {{0, 0, 25, 28}, 70, {121, 112}}, {{0, -5, 25, 20}, 46, {125, 90}},
};

/// A circle whose radius swells in a few waves; `phase` makes each blob its own.
std::vector<Vec2> wobblyCircle(int points, double phase) {
    std::vector<Vec2> outline;
    for (int i = 0; i < points; ++i) {
        const double angle = radians(360.0 * i / points);
        // The waves add up to 0.3 at most, so the radius stays between 0.7 and 1.3. Whole numbers
        // of waves per turn make the ends of the outline meet.
        const double radius = 1 + 0.15 * std::sin(3 * angle + 2 * phase) +
                              0.1 * std::sin(5 * angle + 5 * phase) + 0.05 * std::sin(8 * angle + phase);
        outline.push_back(Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return outline;
}

}  // namespace

Pozza pozze(int taglia) {
    taglia = std::clamp(taglia, 1, static_cast<int>(std::size(kBlobs)));
    const Blob& blob = kBlobs[taglia - 1];
    std::vector<Vec2> outline = wobblyCircle(blob.points, taglia);

    // The bounds are copies taken before the loop changes the points. Size 1 is 71 by 35, so its
    // points end up between -35.5 and 35.5 across and -17.5 and 17.5 down.
    const auto [left, right] = std::ranges::minmax(outline, {}, &Vec2::x);
    const auto [top, bottom] = std::ranges::minmax(outline, {}, &Vec2::y);
    for (Vec2& point : outline)
        point = {((point.x - left.x) / (right.x - left.x) - 0.5) * blob.size.x,
                 ((point.y - top.y) / (bottom.y - top.y) - 0.5) * blob.size.y};
    return {blob.piedi, std::move(outline)};
}

}  // namespace mirefall::ostacoli
