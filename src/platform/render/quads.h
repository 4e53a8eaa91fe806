// What a node needs to draw many small pictures at once, as an emitter does.
#pragma once

#include <span>

#include "platform/display/node.h"

namespace mirefall {

/// A square.
struct Quad {
    Vec2 centre;
    double size = 0;
    double rotation = 0;  ///< Degrees, clockwise.
    Color color;          ///< Not premultiplied; clamped when drawn.
};

/// Draws each quad with the whole of `texture`, or plain when that is null. The factors are GL's numbers.
/// For quads in the space of another node, use
/// `{placement.matrix * *worldMatrix().inverse() * space->worldMatrix(), placement.alpha}`.
void drawQuads(Painter& painter, const Placement& placement, Texture* texture, std::span<const Quad> quads,
               int blendSource, int blendDestination);

}  // namespace mirefall
