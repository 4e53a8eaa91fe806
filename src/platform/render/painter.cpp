/*
 * Walks nodes, clips their polygons on the CPU and gathers the triangles into batches for the GPU.
 * `use` sets the state shared by the triangles added after it, `addConvex` clips and queues them,
 * and `flush` draws the queue. Material, effect, masks and target are read only at that point, so
 * queued triangles have to be flushed before one of these changes. The clip is applied as a
 * polygon is added, so a `ClipScope` may begin and end within a batch.
 */
#include "platform/render/painter.h"

#include "platform/display/outline.h"
#include "platform/render/gpu.h"

namespace mirefall {

using render::Vertex;

namespace {

// Below this even an opaque colour packs to alpha 0: 255 / 512 + 0.5 is just under 1.
constexpr double kFaintestAlpha = 1.0 / 512;
constexpr double kLargestPicture = 4096;

/// The vertex a share `t` of the way from `a` to `b` on screen.
Vertex between(const Vertex& a, const Vertex& b, double t) {
    const auto mix = [](double from, double to, double share) {
        return static_cast<float>(from + (to - from) * share);
    };
    // With a `w` of 0.75 at `a` and 0.25 at `b`, halfway on screen is 0.375 / (0.375 + 0.125) =
    // 0.75 of the way across the picture. With equal `w` it is simply `t`.
    const double inDepth = t * a.w / (t * a.w + (1 - t) * b.w);
    Vertex v{mix(a.x, b.x, t), mix(a.y, b.y, t), mix(a.w, b.w, inDepth), mix(a.u, b.u, inDepth),
             mix(a.v, b.v, inDepth)};
    for (int i = 0; i < 4; ++i)
        v.color[i] = static_cast<std::uint8_t>(mix(a.color[i], b.color[i], inDepth) + 0.5F);
    return v;
}

int pixelsFor(double length) {
    return static_cast<int>(std::clamp(std::round(length), 1.0, kLargestPicture));
}

}  // namespace

Painter::Painter(render::Gpu& gpu, const Bounds& view, double resolution)
    : gpu_(gpu), view_(view), resolution_(resolution) {}

void Painter::drawNode(Node& node, const Placement& parent) {
    if (!node.isVisible) return;
    const double alpha = parent.alpha * std::min(node.alpha, 1.0);
    // Written as a negation so that an alpha that is not a number is turned away too.
    if (!(alpha >= kFaintestAlpha)) return;
    const Placement placement{parent.matrix * node.localMatrix(), alpha};
    if (node.mask.texture)
        drawMasked(node, placement);
    else
        node.draw(*this, placement);
}

void Painter::drawMasked(Node& node, const Placement& placement) {
    constexpr Bounds kPicture{0, 0, 1, 1};
    const Matrix toPixels = placement.matrix * node.mask.matrix();
    const auto fromPixels = toPixels.inverse();
    if (!fromPixels || !isInView(toPixels * kPicture)) return;
    // The mask's texture is bound clamped, so beyond its box it would go on with its edge pixels;
    // the clip keeps drawing inside the box.
    const ClipScope clip(*this, kPicture, toPixels);
    flush();
    masks_.push_back({node.mask.texture, *fromPixels});
    node.draw(*this, placement);
    flush();
    masks_.pop_back();
}

void Painter::drawAside(Ref<Texture>& picture, Node& node, const Bounds& area, double scale) {
    flush();
    const int width = pixelsFor(area.width() * scale), height = pixelsFor(area.height() * scale);
    if (!picture || picture->width() != width || picture->height() != height)
        picture = makeRef<Texture>(width, height);
    const render::Target outer = gpu_.target();
    gpu_.setTarget({picture, width, height});
    gpu_.clear(kClear);
    Painter aside(gpu_, {0, 0, static_cast<double>(width), static_cast<double>(height)}, scale);
    // Scales by the rounded size and not by `scale`, so that the area fills the picture exactly:
    // 10.3 units at scale 1 become 10 pixels.
    aside.drawNode(node, {Matrix::scaling(width / area.width(), height / area.height()) *
                          Matrix::translation({-area.xMin, -area.yMin})});
    aside.flush();
    gpu_.setTarget(outer);
}

void Painter::flush() {
    if (triangles_.empty()) return;
    gpu_.draw(triangles_, material_, effect_, masks_);
    triangles_.clear();
}

void Painter::use(const render::Material& material, const render::EffectInputs& effect) {
    // Effect inputs are not compared, so each use with an effect starts a batch, and so does the
    // first one after it.
    if (material == material_ && !effect.fill && !effect_.fill) return;
    flush();
    material_ = material;
    effect_ = effect;
}

void Painter::addConvex(std::span<const Vertex> polygon) {
    Bounds box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Vertex& v : polygon) {
        if (!std::isfinite(v.x + v.y)) return;
        box = united(box, {v.x, v.y, v.x, v.y});
    }
    if (!isInView(box)) return;
    if (!slantedEdges_.empty() || !view_.contains({box.xMin, box.yMin}) ||
        !view_.contains({box.xMax, box.yMax})) {
        clipped_.assign(polygon.begin(), polygon.end());
        // A plane's value is how far inside a point lies: with `xMin` at 100, x 130 has depth 30
        // and x 90 has depth -10.
        if (box.xMin < view_.xMin) cut({{1, 0}, -view_.xMin});
        if (box.xMax > view_.xMax) cut({{-1, 0}, view_.xMax});
        if (box.yMin < view_.yMin) cut({{0, 1}, -view_.yMin});
        if (box.yMax > view_.yMax) cut({{0, -1}, view_.yMax});
        for (const HalfPlane& edge : slantedEdges_) cut(edge);
        polygon = clipped_;
    }
    for (std::size_t i = 2; i < polygon.size(); ++i)
        triangles_.insert(triangles_.end(), {polygon[0], polygon[i - 1], polygon[i]});
}

void Painter::cut(const HalfPlane& edge) {
    const auto depth = [&](const Vertex& v) {
        return edge.normal.x * v.x + edge.normal.y * v.y + edge.offset;
    };
    kept_.clear();
    for (std::size_t i = 0; i < clipped_.size(); ++i) {
        const Vertex &a = clipped_[i], &b = clipped_[(i + 1) % clipped_.size()];
        const double depthA = depth(a), depthB = depth(b);
        // A corner exactly on the edge is kept and adds no crossing. Between depths 3 and -1 the
        // cut lies 3 / 4 of the way along.
        if (depthA >= 0) kept_.push_back(a);
        // Always from the inside out, so that two polygons cut their shared side at the same point.
        if (depthA > 0 && depthB < 0) kept_.push_back(between(a, b, depthA / (depthA - depthB)));
        if (depthA < 0 && depthB > 0) kept_.push_back(between(b, a, depthB / (depthB - depthA)));
    }
    clipped_.swap(kept_);
}

Painter::ClipScope::ClipScope(Painter& painter, const Bounds& box, const Matrix& toPixels)
    : painter_(painter), view_(painter.view_), numEdges_(painter.slantedEdges_.size()) {
    const Bounds around = toPixels * box;
    painter.view_ = {std::max(view_.xMin, snapped(around.xMin)), std::max(view_.yMin, snapped(around.yMin)),
                     std::min(view_.xMax, snapped(around.xMax)), std::min(view_.yMax, snapped(around.yMax))};
    if (toPixels.isUpright()) return;
    const auto corners = outlines::cornersOf(box);
    // A mirroring matrix swaps the two sides of each edge, and this sign swaps them back.
    const double inward = toPixels.determinant() > 0 ? 1 : -1;
    for (int i = 0; i < 4; ++i) {
        const Vec2 from = toPixels * corners[i], along = toPixels * corners[(i + 1) % 4] - from;
        const Vec2 normal = Vec2{along.y, -along.x} * inward;
        // The offset puts `from` at depth 0. The normal need not have unit length, as `cut` uses
        // only the signs and ratios of depths.
        painter.slantedEdges_.push_back({normal, -normal.x * from.x - normal.y * from.y});
    }
}

// Everything past the remembered count is dropped, so nested scopes have to end in the reverse
// order of their start.
Painter::ClipScope::~ClipScope() {
    painter_.view_ = view_;
    painter_.slantedEdges_.resize(numEdges_);
}

}  // namespace mirefall
