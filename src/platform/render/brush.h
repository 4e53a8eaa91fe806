// Paints pieces of a shape with its fill: works out each vertex's colour and place in the picture.
#pragma once

#include "platform/render/painter.h"

namespace mirefall {

enum class Sampling { nearest, smooth };

/// Use one brush at a time. Points are in the shape's own space, and `box` is what the fill spans.
class Brush {
public:
    Brush(Painter& painter, const Placement& placement, const Fill& fill, BlendMode mode, const Bounds& box,
          Sampling sampling = Sampling::nearest);

    /// An upright box lands on whole pixels, so that neighbours meet and frames do not bleed.
    void paintBox() const;
    /// The box with its corners moved to these, in perspective.
    void paintWarped(const std::array<Vec2, 4>& corners) const;
    void paintConvex(std::span<const Vec2> points) const;

private:
    render::Vertex vertex(Vec2 pixel, Vec2 across) const;
    bool hidesWhatIsBehind() const;

    Painter& painter_;
    const Placement& placement_;
    const Fill& fill_;
    Bounds box_;
    Matrix toUv_;  ///< From 0 to 1 across the box.
    render::PackedColor color_;
};

}  // namespace mirefall
