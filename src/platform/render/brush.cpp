/*
 * Turns a fill into vertices and hands them to a `Painter`. Building a `Brush` works out the
 * material and the matrix from the shape to the picture, and passes the batch's state to the
 * painter once. The paint methods then only add polygons, so they rely on nothing else having
 * called `use` on that painter in between. `drawQuads` works without a brush: it sets one material
 * for a whole run of quads and makes their corners itself.
 */
#include "platform/render/brush.h"

#include "platform/display/outline.h"
#include "platform/render/gpu.h"
#include "platform/render/quads.h"

namespace mirefall {

using render::Vertex;

namespace {

constexpr outlines::Piece kUnitCorners = outlines::cornersOf({0, 0, 1, 1});
/// Keeps the edge of a frame this many texels clear of its neighbour on the sheet.
constexpr double kFrameInset = 1.0 / 64;
/// From this many pixels on, drawing without blending is worth a batch of its own.
constexpr double kLargeArea = 64 * 64;
constexpr double kNoLimit = 1e9;

/// From across the shape to across the tile.
Matrix tiling(const Fill& fill, const Bounds& box) {
    // Read right to left: the shape's middle moves to the origin, is turned and scaled there, and
    // moves back with the fill's offset. With `scaleX` 2 and no offset, 0 to 1 across the shape
    // becomes 0.25 to 0.75 across the tile.
    const Vec2 centre{0.5, 0.5};
    Matrix turn;
    // The turn is made in the box's own proportions, or a box that is not square would skew the
    // tile. Without rotation it is left out, so a plain fill gives exactly the identity that the
    // constructor compares with.
    if (fill.rotation != 0)
        turn = Matrix::scaling(1 / box.width(), 1 / box.height()) *
               Matrix::placing({}, 1, 1, -fill.rotation) * Matrix::scaling(box.width(), box.height());
    return Matrix::placing(centre + Vec2{fill.x, fill.y}, 1 / fill.scaleX, 1 / fill.scaleY, 0) * turn *
           Matrix::translation(-centre);
}

/// The fill's frame, or all of its picture, when that lies at `corner` of `page`; 0 to 1 across the page.
Bounds frameOnPage(const Fill& fill, const Texture& page, Vec2 corner) {
    const Bounds frame =
        fill.frame().value_or(Bounds{0, 0, 1.0 * fill.image()->width(), 1.0 * fill.image()->height()});
    return {(corner.x + frame.xMin + kFrameInset) / page.width(),
            (corner.y + frame.yMin + kFrameInset) / page.height(),
            (corner.x + frame.xMax - kFrameInset) / page.width(),
            (corner.y + frame.yMax - kFrameInset) / page.height()};
}

Color colorAt(const Gradient& gradient, Vec2 across) {
    double t = across.y;
    if (gradient.direction == GradientDirection::up) t = 1 - across.y;
    if (gradient.direction == GradientDirection::right) t = across.x;
    if (gradient.direction == GradientDirection::left) t = 1 - across.x;
    const Color &from = gradient.from, &to = gradient.to;
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

}  // namespace

// Keeps references to `placement` and `fill`, so both must outlive the brush; with an effect, the
// painter also holds the fill's address until that batch is flushed.
Brush::Brush(Painter& painter, const Placement& placement, const Fill& fill, BlendMode mode,
             const Bounds& box, Sampling sampling)
    : painter_(painter),
      placement_(placement),
      fill_(fill),
      box_(box),
      color_(render::pack(fill.color, placement.alpha)) {
    render::Material material{
        .texture = fill.image(), .isSmooth = sampling == Sampling::smooth, .blend = render::Blend::of(mode)};
    Bounds limits{-kNoLimit, -kNoLimit, kNoLimit, kNoLimit};
    if (fill.image()) {
        toUv_ = tiling(fill, box);
        // On the atlas a picture has others right beside it, so tiling, an offset or smooth
        // sampling would bring in their pixels.
        const bool isPlain = toUv_ == Matrix{} && !fill.effect() && sampling == Sampling::nearest;
        const auto onAtlas = isPlain ? painter.gpu().placeOnAtlas(*fill.image()) : std::nullopt;
        if (onAtlas) material.texture = &painter.gpu().atlasPage();
        material.repeats = fill.wrap() == Wrap::repeat && !fill.frame() && !onAtlas;
        if (fill.frame() || onAtlas) {
            limits = frameOnPage(fill, *material.texture, onAtlas.value_or(Vec2{}));
            toUv_ = Matrix::placing({limits.xMin, limits.yMin}, limits.width(), limits.height(), 0) * toUv_;
        }
    }
    if (fill.effect()) {
        // The exchange leaves the identity in `toUv_`, so the vertices carry plain places across
        // the shape and the shader is given the matrix instead.
        painter.use(material, {&fill, std::exchange(toUv_, {}), limits, {box.width(), box.height()}});
        return;
    }
    if (mode == BlendMode::normal && hidesWhatIsBehind()) material.blend = render::Blend::replace();
    painter.use(material);
}

// Needs `color_` to be set already. The determinant turns the box's area into pixels: a 32 by 32
// box at twice its size covers 4 * 32 * 32 = 4096, which just reaches the threshold. A gradient is
// ruled out whatever its colours are.
bool Brush::hidesWhatIsBehind() const {
    return color_[3] == 255 && !fill_.gradient && (!fill_.image() || fill_.image()->isOpaque()) &&
           !painter_.isMasked() &&
           std::abs(placement_.matrix.determinant()) * box_.width() * box_.height() >= kLargeArea;
}

Vertex Brush::vertex(Vec2 pixel, Vec2 across) const {
    const Vec2 uv = toUv_ * across;
    return {static_cast<float>(pixel.x),
            static_cast<float>(pixel.y),
            1,
            static_cast<float>(uv.x),
            static_cast<float>(uv.y),
            fill_.gradient ? render::pack(colorAt(*fill_.gradient, across), placement_.alpha) : color_};
}

void Brush::paintBox() const {
    const bool isUpright = placement_.matrix.isUpright();
    const auto corners = outlines::cornersOf(box_);
    std::array<Vertex, 4> quad;
    for (int i = 0; i < 4; ++i) {
        const Vec2 pixel = placement_.matrix * corners[i];
        quad[i] = vertex(isUpright ? Vec2{snapped(pixel.x), snapped(pixel.y)} : pixel, kUnitCorners[i]);
    }
    painter_.addConvex(quad);
}

void Brush::paintWarped(const std::array<Vec2, 4>& corners) const {
    std::array<Vertex, 4> quad;
    for (int i = 0; i < 4; ++i) quad[i] = vertex(placement_.matrix * corners[i], kUnitCorners[i]);

    // A corner seems the further away, the nearer it is to where the diagonals cross.
    const Vec2 first = corners[2] - corners[0], second = corners[3] - corners[1],
               gap = corners[1] - corners[0];
    // `s` and `t` are how far along each diagonal the crossing lies. For corners (1, 0), (2, 0),
    // (3, 3), (0, 3) both are 0.25, so the short side gets a `w` of 0.75 and the side three times
    // as long gets 0.25.
    const double s = outlines::cross(gap, second) / outlines::cross(first, second);
    const double t = outlines::cross(gap, first) / outlines::cross(first, second);
    // Parallel diagonals divide by zero above; the infinity or NaN fails these comparisons and
    // leads to the flat triangles.
    const bool secondSplitsIt = s > 0 && s<1, firstSplitsIt = t> 0 && t < 1;
    if (firstSplitsIt && secondSplitsIt) {
        const std::array depths{1 - s, 1 - t, s, t};
        for (int i = 0; i < 4; ++i) quad[i].w = static_cast<float>(depths[i]);
        return painter_.addConvex(quad);
    }
    // Not convex, so there is no such perspective: two flat triangles.
    if (!firstSplitsIt) std::rotate(quad.begin(), quad.begin() + 1, quad.end());
    // Both triangles share the line from `quad[0]` to `quad[2]`. The rotation above makes that the
    // other diagonal when the first one would run outside the shape.
    painter_.addConvex(std::array{quad[0], quad[1], quad[2]});
    painter_.addConvex(std::array{quad[0], quad[2], quad[3]});
}

void Brush::paintConvex(std::span<const Vec2> points) const {
    const auto vertexAt = [this](Vec2 p) {
        // A box without width or height would divide by zero, so its points all take the place 0,
        // 0.
        const bool hasArea = box_.width() > 0 && box_.height() > 0;
        const Vec2 across{(p.x - box_.xMin) / box_.width(), (p.y - box_.yMin) / box_.height()};
        return vertex(placement_.matrix * p, hasArea ? across : Vec2{});
    };
    if (points.size() == 4) {
        std::array<Vertex, 4> quad;
        std::ranges::transform(points, quad.begin(), vertexAt);
        return painter_.addConvex(quad);
    }
    std::vector<Vertex> polygon(points.size());
    std::ranges::transform(points, polygon.begin(), vertexAt);
    painter_.addConvex(polygon);
}

void drawQuads(Painter& painter, const Placement& placement, Texture* texture, std::span<const Quad> quads,
               int blendSource, int blendDestination) {
    // Colours are premultiplied here, which already is what the factor "source alpha" asks for.
    constexpr int kSourceAlpha = 0x302, kOne = 1;
    painter.use(
        {.texture = texture, .blend = {blendSource == kSourceAlpha ? kOne : blendSource, blendDestination}});
    for (const Quad& quad : quads) {
        const Matrix matrix =
            placement.matrix * Matrix::placing(quad.centre, quad.size, quad.size, quad.rotation);
        const render::PackedColor color = render::pack(quad.color, placement.alpha);
        std::array<Vertex, 4> corners;
        std::ranges::transform(kUnitCorners, corners.begin(), [&](Vec2 uv) {
            // Taking off a half puts the quad's middle at the origin, so it turns about `centre`;
            // a size of 10 reaches 5 to each side.
            const Vec2 pixel = matrix * (uv - Vec2{0.5, 0.5});
            return Vertex{static_cast<float>(pixel.x), static_cast<float>(pixel.y), 1,
                          static_cast<float>(uv.x),    static_cast<float>(uv.y),    color};
        });
        painter.addConvex(corners);
    }
}

}  // namespace mirefall
