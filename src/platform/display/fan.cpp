/*
 * Keeps a hub and a rim relative to the shape's centre, and fills the area between them with one
 * triangle for each rim point.
 */
#include "platform/display/fan.h"

#include "platform/display/outline.h"
#include "platform/render/brush.h"

namespace mirefall {

void Fan::takePoints(Vec2 hub, std::vector<Vec2>& rim) {
    const Bounds bounds = outlines::boundsOf(rim);
    setPosition(bounds.centre());
    setSize(bounds.width(), bounds.height());
    hub_ = hub - position();
    std::swap(rim_, rim);
    for (Vec2& point : rim_) point -= position();
}

void Fan::drawFill(Painter& painter, const Placement& placement) {
    if (rim_.empty()) return;
    const Brush brush(painter, placement, fill, blendMode, box());
    // Starting from the last point closes the outline; each triangle repeats its final corner to
    // make four.
    Vec2 previous = rim_.back();
    for (const Vec2 point : rim_)
        brush.paintConvex(outlines::Piece{hub_, std::exchange(previous, point), point, point});
}

}  // namespace mirefall
