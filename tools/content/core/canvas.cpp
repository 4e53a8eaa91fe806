/*
 * Composites and reshapes pictures pixel by pixel. Drawing goes through `blend`, and so through
 * `over`, while scaling, mirroring and cropping build a new canvas and leave the old one alone.
 * The bounds checks in `at` and `set` do the clipping, so a shape may hang over an edge.
 */
#include "core/canvas.h"

namespace content {

Color over(Color top, Color bottom) {
    // Also keeps the division below from zero: past this point the bottom has some alpha, and so
    // has the result.
    if (top.a == 255 || bottom.a == 0) return top;
    const int below = bottom.a * (255 - top.a) / 255;
    const int alpha = top.a + below;
    const auto channel = [&](int upper, int lower) {
        return static_cast<uint8_t>((upper * top.a + lower * below) / alpha);
    };
    return {channel(top.r, bottom.r), channel(top.g, bottom.g), channel(top.b, bottom.b),
            static_cast<uint8_t>(alpha)};
}

Color mix(Color from, Color to, double amount) {
    // The 0.5 rounds to nearest: halfway from 0 to 255 gives 128. An `amount` outside 0 to 1 could
    // leave the range of a byte.
    const auto channel = [&](int a, int b) { return static_cast<uint8_t>(a + (b - a) * amount + 0.5); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

Canvas::Canvas(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

void Canvas::fillRect(int x, int y, int width, int height, Color color) {
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) blend(column, row, color);
    }
}

void Canvas::draw(const Canvas& other, int x, int y) {
    for (int row = 0; row < other.height_; ++row) {
        for (int column = 0; column < other.width_; ++column)
            blend(x + column, y + row, other.at(column, row));
    }
}

Canvas Canvas::scaled(int factor) const {
    Canvas result(width_ * factor, height_ * factor);
    for (int y = 0; y < result.height_; ++y) {
        for (int x = 0; x < result.width_; ++x) result.set(x, y, at(x / factor, y / factor));
    }
    return result;
}

Canvas Canvas::mirrored() const {
    Canvas result(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) result.set(x, y, at(width_ - 1 - x, y));
    }
    return result;
}

Canvas Canvas::cropped(int x, int y, int width, int height) const {
    Canvas result(width, height);
    for (int row = 0; row < height; ++row) {
        // What lies outside comes out transparent, so a crop can also add a margin.
        for (int column = 0; column < width; ++column) result.set(column, row, at(x + column, y + row));
    }
    return result;
}

}  // namespace content
