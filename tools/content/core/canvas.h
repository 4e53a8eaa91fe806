// A picture in memory: straight (not premultiplied) RGBA, origin at the top left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace content {

// Art is drawn in cells; one cell is this many sheet pixels each way.
constexpr int kGrid = 2;

struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color&) const = default;
};

Color over(Color top, Color bottom);
Color mix(Color from, Color to, double amount);

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Color fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Outside the canvas, reading gives a transparent colour and writing does nothing.
    Color at(int x, int y) const { return contains(x, y) ? pixels_[y * width_ + x] : Color{}; }
    void set(int x, int y, Color color) {
        if (contains(x, y)) pixels_[y * width_ + x] = color;
    }
    void blend(int x, int y, Color color) { set(x, y, over(color, at(x, y))); }
    void fillRect(int x, int y, int width, int height, Color color);
    void draw(const Canvas& other, int x, int y);

    Canvas scaled(int factor) const;
    Canvas mirrored() const;
    Canvas cropped(int x, int y, int width, int height) const;

    const Color* data() const { return pixels_.data(); }
    Color* data() { return pixels_.data(); }
    bool operator==(const Canvas&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

}  // namespace content
