// The cells a shape covers, before any colour is given to them.
#pragma once

#include <string_view>

#include "picture/surface.h"

namespace content::picture {

struct Point {
    int x = 0, y = 0;
};

class Mask {
public:
    explicit Mask(Box box);

    const Box& box() const { return box_; }
    bool has(int x, int y) const {
        return box_.contains(x, y) && cells_[(y - box_.y) * box_.width + x - box_.x];
    }
    void add(int x, int y);
    bool isBorder(int x, int y) const;
    // Outside the shape, and next to it.
    bool touches(int x, int y) const;

    template <typename Covers>
    static Mask where(Box box, Covers covers) {
        Mask mask(box);
        box.forEach([&](int x, int y) {
            if (covers(x, y)) mask.add(x, y);
        });
        return mask;
    }

private:
    Box box_;
    std::vector<uint8_t> cells_;
};

Mask rectMask(Box box, int cornerRadius);
Mask ovalMask(Box box);
Mask dotMask(const std::vector<Point>& points);
Mask lineMask(const std::vector<Point>& points, int width);
Mask polygonMask(const std::vector<Point>& points);
// Capitals 3 cells by 5, one cell apart, from the top left corner at 0, 0.
Mask textMask(std::string_view text);

}  // namespace content::picture
