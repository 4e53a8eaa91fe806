// Walks the display list and gathers what is in view into batches of triangles.
// Clips cut the triangles themselves, so they cost no pixels, need no stencil and never break a batch.
#pragma once

#include <span>
#include <vector>

#include "platform/display/node.h"
#include "platform/render/drawState.h"

namespace mirefall {

class Painter {
public:
    /// Paints inside `view`, in pixels of the GPU's current target, where a unit is `resolution` pixels.
    Painter(render::Gpu& gpu, const Bounds& view, double resolution);

    void drawNode(Node& node, const Placement& parent);
    /// Draws the part `area` of the space that `node` lies in into `picture`, which is made or replaced
    /// when it has not the size for `scale` pixels a unit.
    void drawAside(Ref<Texture>& picture, Node& node, const Bounds& area, double scale);
    /// Draws what has been gathered.
    void flush();

    render::Gpu& gpu() const { return gpu_; }
    double resolution() const { return resolution_; }
    bool isInView(const Bounds& pixels) const { return pixels.overlaps(view_); }
    bool isMasked() const { return !masks_.empty(); }

    /// For the polygons that follow. An effect's inputs hold until the next call.
    void use(const render::Material& material, const render::EffectInputs& effect = {});
    void addConvex(std::span<const render::Vertex> polygon);

    /// Narrows the view to a box while it lives.
    class ClipScope {
    public:
        ClipScope(Painter& painter, const Bounds& box, const Matrix& toPixels);
        ~ClipScope();
        ClipScope(const ClipScope&) = delete;
        ClipScope& operator=(const ClipScope&) = delete;

    private:
        Painter& painter_;
        Bounds view_;
        std::size_t numEdges_;
    };

private:
    /// Keeps the points where `normal` · point + `offset` is not negative.
    struct HalfPlane {
        Vec2 normal;
        double offset;
    };

    void drawMasked(Node& node, const Placement& placement);
    void cut(const HalfPlane& edge);

    render::Gpu& gpu_;
    Bounds view_;
    double resolution_;
    std::vector<HalfPlane> slantedEdges_;
    std::vector<render::MaskLayer> masks_;
    render::Material material_;
    render::EffectInputs effect_;
    std::vector<render::Vertex> triangles_, clipped_, kept_;
};

/// To the nearest pixel edge. The bias keeps two edges that lie half-way from rounding apart.
inline double snapped(double pixels) {
    return std::floor(pixels + 0.501);
}

}  // namespace mirefall
