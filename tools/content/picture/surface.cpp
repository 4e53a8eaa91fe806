/*
 * Keeps a grid of cells, each holding an ink, and lays strokes on them. Ink with a ramp changes
 * tone along that ramp, while other ink is mixed towards a fixed dark or light colour. Every
 * access to a cell goes through locate, which wraps or rejects the position, and every write ends
 * in set, which also grows the used box.
 */
#include "picture/surface.h"

#include <algorithm>
#include <cmath>

namespace content::picture {
namespace {

// How a colour without a ramp is shaded and lit.
constexpr Color kShadow{27, 22, 38, 255};
constexpr Color kHighlight{255, 250, 236, 255};
constexpr double kMixPerTone = 0.25;

// The second remainder mends negative values: from 0 with size 16, -1 gives 15.
int wrapped(int value, int from, int size) {
    return from + ((value - from) % size + size) % size;
}

}  // namespace

Ink Ink::of(const Ramp& ramp, double tone) {
    // A tone of 2.6 is rounded to 2.5, so the colour lies halfway between ramp entries 2 and 3.
    tone = std::clamp(std::round(tone * 4) / 4, 0.0, double{kGlint});
    const int below = static_cast<int>(tone);
    return {&ramp, static_cast<float>(tone), mix(ramp[below], ramp[below + 1], tone - below)};
}

Ink Ink::shifted(double tones) const {
    // Ramp ink at tone 0 cannot go darker. Returning it as it is also keeps the colour mixed by
    // deepest, which a new ramp lookup would replace.
    if (tones == 0 || (ramp && tone == 0 && tones < 0)) return *this;
    Ink result = ramp ? of(*ramp, tone + tones)
                      : Ink{.color = mix(color, tones < 0 ? kShadow : kHighlight,
                                         std::min(1.0, std::abs(tones) * kMixPerTone))};
    result.color.a = color.a;
    return result;
}

Ink Ink::faded(double opacity) const {
    Ink result = *this;
    result.color.a = static_cast<uint8_t>(std::lround(color.a * std::clamp(opacity, 0.0, 1.0)));
    return result;
}

// The paler the colour, the more shadow goes into its outline, so that all outlines are about as dark.
Ink Ink::deepest() const {
    const Color deep = ramp ? (*ramp)[kDeep] : color;
    const double brightness = (deep.r + deep.g + deep.b) / (3 * 255.0);
    // At brightness 0.2 the share of shadow is 0.34; from 0.5 upwards it stays at 0.85, so some of
    // the colour remains.
    return {ramp, 0, mix(deep, kShadow, std::min(0.85, 1.7 * brightness))};
}

Paint Paint::shifted(double tones) const {
    return {kind, ink.shifted(tones), shift + tones};
}

Box Box::joined(const Box& other) const {
    // An unused box must not pull the union towards its own corner; used_ starts out empty at 0,
    // 0.
    if (width <= 0) return other;
    const int left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top};
}

Surface::Surface(Box bounds, bool wraps)
    : bounds_(bounds), wraps_(wraps), cells_(bounds.width * bounds.height) {}

// Changes x and y in place, so callers index with the wrapped position.
bool Surface::locate(int& x, int& y) const {
    if (wraps_) {
        x = wrapped(x, bounds_.x, bounds_.width);
        y = wrapped(y, bounds_.y, bounds_.height);
    }
    return bounds_.contains(x, y);
}

Ink Surface::at(int x, int y) const {
    return locate(x, y) ? cells_[(y - bounds_.y) * bounds_.width + x - bounds_.x] : Ink{};
}

void Surface::set(int x, int y, const Ink& ink) {
    if (!locate(x, y)) return;
    cells_[(y - bounds_.y) * bounds_.width + x - bounds_.x] = ink;
    if (!used_.contains(x, y)) used_ = used_.joined({x, y, 1, 1});
}

void Surface::apply(int x, int y, const Paint& paint, double opacity) {
    const Ink below = at(x, y);
    if (paint.kind == Paint::Kind::kInk) {
        const Ink ink = paint.ink.faded(opacity);
        // Ink that replaces a cell keeps its ramp. A blend of two colours lies on no ramp, so the
        // line below stores the colour alone.
        if (ink.color.a == 255 || below.color.a == 0) return set(x, y, ink);
        if (ink.color.a > 0) set(x, y, {.color = over(ink.color, below.color)});
    } else if (below.color.a > 0) {
        set(x, y,
            paint.kind == Paint::Kind::kErase ? below.faded(1 - opacity)
                                              : below.shifted(paint.shift * opacity));
    }
}

// What is already there stays on top, so a solid cell is left alone.
void Surface::applyBehind(int x, int y, const Ink& ink) {
    const Ink above = at(x, y);
    if (above.color.a == 0)
        set(x, y, ink);
    else if (above.color.a < 255)
        set(x, y, {.color = over(above.color, ink.color)});
}

Canvas Surface::toCanvas() const {
    Canvas canvas(bounds_.width, bounds_.height);
    bounds_.forEach([&](int x, int y) { canvas.set(x - bounds_.x, y - bounds_.y, at(x, y).color); });
    return canvas;
}

}  // namespace content::picture
