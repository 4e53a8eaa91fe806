/*
 * Lays text out as soon as it changes, but makes its picture when it is next painted. `layOut`
 * measures the text and drops the picture, and `drawFill` makes one at the scale from
 * `rasterScale`, keeping it while that scale holds.
 */
#include "platform/display/text.h"

#include "platform/render/brush.h"
#include "platform/text/typesetting.h"
#include "platform/time/clock.h"

namespace mirefall {

namespace {

constexpr double kSmallestFontSize = 0.5;
// Smaller differences in scale are taken for rounding and do not cost a new picture.
constexpr double kSameScale = 1e-6;
/// A picture is made coarser sooner than let it grow beyond this many pixels a side.
constexpr double kLargestRaster = 3000;

}  // namespace

Text::Text(const TextOptions& options) : Shape(0, 0), options_(options) {
    setPosition(options.x, options.y);
    layOut();
}

const std::string& Text::text() const {
    return options_.text;
}

void Text::setText(std::string text) {
    if (text == options_.text) return;
    options_.text = std::move(text);
    layOut();
}

double Text::fontSize() const {
    return options_.fontSize;
}

void Text::setFontSize(double size) {
    options_.fontSize = size;
    layOut();
}

void Text::setSize(double newWidth, double newHeight) {
    // A side becomes a limit only if it differs from the present one, so changing the height alone
    // leaves a fitted width fitted.
    if (newWidth != width()) options_.width = newWidth;
    if (newHeight != height()) options_.height = newHeight;
    layOut();
}

void Text::layOut() {
    options_.fontSize = std::max(kSmallestFontSize, options_.fontSize);
    const Vec2 size = typesetting::measure(options_);
    // The base version is called because this class's own `setSize` would call `layOut` again
    // without end.
    Shape::setSize(size.x, size.y);
    raster_ = nullptr;
}

// At rest it is rasterised pixel for pixel. While its scale moves, one picture is stretched instead.
double Text::rasterScale(const Painter& painter, const Matrix& matrix) {
    // The longer of the two axes counts, so a stretch of 2 by 3 is rasterised at 3.
    const double scale = std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
    // Moving means shown at another scale at most 4 frames ago. The first showing never counts, as
    // `shownScale_` is still 0.
    const bool isMoving =
        shownScale_ > 0 && frameCount() - shownFrame_ <= 4 && std::abs(scale - shownScale_) > kSameScale;
    // A frame can be shown more than once, which is no rest.
    if (raster_ && frameCount() == shownFrame_ && !isMoving) return rasterScale_;
    shownScale_ = scale;
    shownFrame_ = frameCount();
    // Whole multiples of the resolution let one picture serve a range of scales: at a resolution
    // of 2, a scale of 5.2 gives round(2.6) * 2 = 6.
    const double wanted =
        isMoving ? painter.resolution() * std::max(std::round(scale / painter.resolution()), 1.0) : scale;
    // Text 600 units wide gets at most 5 pixels a unit.
    return std::min(wanted, kLargestRaster / std::max(width(), height()));
}

void Text::drawFill(Painter& painter, const Placement& placement) {
    // A matrix that flattens the text to nothing, or is not finite, has no usable scale.
    if (options_.text.empty() || !std::isnormal(placement.matrix.determinant())) return;
    const double scale = rasterScale(painter, placement.matrix);
    if (!raster_ || std::abs(scale - rasterScale_) > kSameScale) {
        raster_ = typesetting::rasterise(options_, scale);
        rasterScale_ = scale;
    }
    fill.setImage(raster_, fill.secondImage());
    // The margin comes in pixels and is divided back into units. The page is sized from the
    // picture itself, so 220 pixels at a scale of 2 cover 110 units, margins included.
    const double margin = typesetting::margin(options_, rasterScale_) / rasterScale_;
    const Vec2 corner{box().xMin - margin, box().yMin - margin};
    const Bounds page{corner.x, corner.y, corner.x + raster_->width() / rasterScale_,
                      corner.y + raster_->height() / rasterScale_};
    Brush(painter, placement, fill, blendMode, page, Sampling::smooth).paintBox();
}

Ref<Text> newText(Group* parent, const TextOptions& options) {
    return newNode<Text>(parent, options);
}

}  // namespace mirefall
