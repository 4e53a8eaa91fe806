// What a drawing is made on. A cell remembers its ramp and tone, so later strokes can shade or light it.
#pragma once

#include "core/canvas.h"
#include "core/palette.h"

namespace content::picture {

// Colour as it lies on a cell. Tones between the ramp's own are blended, in quarters.
struct Ink {
    const Ramp* ramp = nullptr;
    float tone = 0;
    Color color;

    static Ink of(const Ramp& ramp, double tone);
    Ink shifted(double tones) const;
    Ink faded(double opacity) const;
    // The colour that outlines this one.
    Ink deepest() const;
    // Shadows and glows are not solid: they get no outline and no wear.
    bool isSolid() const { return color.a >= 128; }
};

// What a stroke does to a cell.
struct Paint {
    enum class Kind { kInk, kShift, kErase };
    Kind kind = Kind::kInk;
    Ink ink;
    double shift = 0;

    Paint shifted(double tones) const;
};

struct Box {
    int x = 0, y = 0, width = 0, height = 0;

    bool contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    Box grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Box joined(const Box& other) const;

    template <typename Visit>
    void forEach(Visit visit) const {
        for (int py = y; py < y + height; ++py) {
            for (int px = x; px < x + width; ++px) visit(px, py);
        }
    }
};

class Surface {
public:
    // On a surface that wraps, what leaves by one edge comes back by the other.
    explicit Surface(Box bounds, bool wraps = false);

    const Box& bounds() const { return bounds_; }
    // The part that has been drawn on.
    const Box& used() const { return used_; }
    Ink at(int x, int y) const;
    void set(int x, int y, const Ink& ink);
    void apply(int x, int y, const Paint& paint, double opacity = 1);
    void applyBehind(int x, int y, const Ink& ink);

    Canvas toCanvas() const;

private:
    bool locate(int& x, int& y) const;

    Box bounds_, used_;
    bool wraps_;
    std::vector<Ink> cells_;
};

}  // namespace content::picture
