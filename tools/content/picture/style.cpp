/*
 * Paints masks onto a surface with shading, gradients, textures, wear and soft edges. fill() is
 * the main path: it lays the drop shadow, then decides for each cell whether it is painted, with
 * which paint and how opaque, and draws the outline last. Most effects are tone shifts that
 * paintAt() adds up before applying them once. Randomness comes from the Noise passed in and from
 * cell positions, so no state is kept between calls.
 */
#include "picture/style.h"

#include <algorithm>
#include <cmath>

namespace content::picture {
namespace {

constexpr double kDropTones = -0.75;
constexpr int kGradientBands = 8;

// Measures at the middle of the cell: in a size of 4 the shares are 0.125, 0.375, 0.625 and 0.875.
double share(int position, int from, int size) {
    return (position - from + 0.5) / size;
}

// How far a cell is along the direction, from 0 to 1.
double progress(const Box& box, int x, int y, Direction direction) {
    const double u = share(x, box.x, box.width), v = share(y, box.y, box.height);
    switch (direction) {
        case Direction::kDown: return std::clamp(v, 0.0, 1.0);
        case Direction::kUp: return std::clamp(1 - v, 0.0, 1.0);
        case Direction::kRight: return std::clamp(u, 0.0, 1.0);
        case Direction::kLeft: return std::clamp(1 - u, 0.0, 1.0);
        // Doubling makes the middle of each side about 1; the corners lie further out and are
        // capped.
        case Direction::kOut: return std::min(1.0, 2 * std::hypot(u - 0.5, v - 0.5));
    }
    return 0;
}

// Measures the unbroken run of mask cells through this one, so each part of an uneven shape gets
// its own roundness. Across 10 cells the tones are 0.25, 1, 1, 1, 0, 0, -0.5, -0.5, -1, -1.
double cylinderAt(const Mask& mask, int x, int y, int dx, int dy) {
    int before = 0, after = 0;
    while (mask.has(x - (before + 1) * dx, y - (before + 1) * dy)) ++before;
    while (mask.has(x + (after + 1) * dx, y + (after + 1) * dy)) ++after;
    const double across = (before + 0.5) / (before + after + 1);
    return across < 0.1 ? 0.25 : across < 0.36 ? 1 : across < 0.64 ? 0 : across < 0.82 ? -0.5 : -1;
}

double ballAt(const Box& box, int x, int y) {
    const double fromLight =
        2 * std::hypot(share(x, box.x, box.width) - 0.35, share(y, box.y, box.height) - 0.3);
    return fromLight < 0.2 ? 1.5 : fromLight < 0.52 ? 0.75 : fromLight < 0.95 ? 0 : -0.9;
}

double shadingAt(const Mask& mask, int x, int y, Shading shading) {
    switch (shading) {
        case Shading::kFlat: return 0;
        case Shading::kBevel: return bevelAt(mask, x, y);
        case Shading::kInset: return -bevelAt(mask, x, y);
        case Shading::kBall: return ballAt(mask.box(), x, y);
        case Shading::kTube: return cylinderAt(mask, x, y, 1, 0);
        case Shading::kPipe: return cylinderAt(mask, x, y, 0, 1);
    }
    return 0;
}

// Flat bands, dithered only where one meets the next.
Paint gradientAt(const Paint& from, const Paint& to, double amount, int x, int y) {
    // At an amount of 0.55 the sum is 4.9 before dithering: a ditherAt of 0.9 lifts it to 5.14,
    // band 5, and one of 0.1 lowers it to 4.66, band 4. At 0.5 the same values both stay in band
    // 4.
    const double band = std::floor(amount * kGradientBands + 0.5 + (ditherAt(x, y) - 0.5) * 0.6);
    amount = std::clamp(band / kGradientBands, 0.0, 1.0);
    if (from.kind == Paint::Kind::kShift) return from.shifted((to.shift - from.shift) * amount);
    // Two inks of one ramp move along its tones, so the steps between keep to the ramp; other
    // pairs mix their colours directly.
    if (from.ink.ramp && from.ink.ramp == to.ink.ramp)
        return from.shifted((to.ink.tone - from.ink.tone) * amount);
    return {.ink = {.color = mix(from.ink.color, to.ink.color, amount)}};
}

// The mask's coverage after a blur, cell by cell over `box`.
std::vector<float> blurred(const Mask& mask, const Box& box, int radius) {
    std::vector<float> values, next(box.width * box.height);
    box.forEach([&](int x, int y) { values.push_back(mask.has(x, y)); });
    const int reach = (radius + 1) / 2;
    // Four averaging passes alternate between columns and rows. A radius of 4 gives a reach of 2,
    // and two passes each way spread coverage over 4 cells. Cells outside the box add nothing but
    // still count in the divisor, so values sink towards its edge.
    for (int pass = 0; pass < 4; ++pass) {
        const int dx = pass % 2, dy = 1 - dx;
        const Box local{0, 0, box.width, box.height};
        local.forEach([&](int x, int y) {
            float sum = 0;
            for (int k = -reach; k <= reach; ++k) {
                if (local.contains(x + k * dx, y + k * dy))
                    sum += values[(y + k * dy) * box.width + x + k * dx];
            }
            next[y * box.width + x] = sum / (2 * reach + 1);
        });
        values.swap(next);
    }
    return values;
}

double opacityAt(const Box& box, int x, int y, const Style& style, const Noise& noise) {
    double opacity = style.opacity;
    if (style.fade) opacity *= std::pow(1 - progress(box, x, y, *style.fade), style.power);
    if (style.mistSize > 0) {
        // Clouds up to 0.35 leave nothing and those from 0.75 leave the full opacity, with an even
        // rise between.
        opacity *= std::clamp((noise.clouds(x, y, style.mistSize, style.mistSize) - 0.35) * 2.5, 0.0, 1.0);
    }
    return opacity;
}

bool isPainted(int x, int y, const Style& style, const Noise& noise) {
    if (style.patchSize <= 0) return ditherAt(x, y) <= style.dither;
    const double level = (noise.clouds(x, y, style.patchSize, style.patchSize * 0.7) - 0.5) * 2 + 0.5;
    return level + (noise.at(x, y) - 0.5) * 0.15 <= style.dither;
}

// A border cell under `edge` returns early, untouched by gradient, shading, wear or texture.
// Shading looks at `inner`, the mask without that border, so that a bevel starts just inside the
// edge.
Paint paintAt(const Mask& mask, const Mask& inner, int x, int y, Paint paint, const Style& style,
              const Noise& noise) {
    const Box& box = mask.box();
    if (style.edge && mask.isBorder(x, y)) {
        return paint.kind == Paint::Kind::kInk ? Paint{.ink = paint.ink.deepest()} : paint.shifted(-2);
    }
    if (style.gradientTo)
        paint = gradientAt(paint, *style.gradientTo, progress(box, x, y, style.direction), x, y);
    double shift = shadingAt(inner, x, y, style.shading) + wearAt(noise, x, y, style.wear);
    if (style.texture) {
        // Soft cells can lie left of or above the box, and clamping keeps their texture
        // coordinates from going negative.
        const TextureCell cell{std::max(0, x - box.x), std::max(0, y - box.y), style.textureWidth,
                               style.textureHeight, noise};
        shift += style.strength * style.texture->shift(cell);
    }
    return paint.shifted(shift);
}

}  // namespace

// Light falls from the top left. A cell open on both a lit and a shaded side, as in a shape one
// cell wide, cancels to 0.
double bevelAt(const Mask& mask, int x, int y) {
    const bool lit = !mask.has(x, y - 1) || !mask.has(x - 1, y);
    const bool shaded = !mask.has(x, y + 1) || !mask.has(x + 1, y);
    return 0.75 * (lit - shaded);
}

// Short scuffs that gather in patches, as even speckle would read as a material.
double wearAt(const Noise& noise, int x, int y, double amount) {
    if (amount <= 0) return 0;
    const double patch = noise.smooth(x, y, 7, 7);
    // Two neighbouring cells share a roll, and odd rows are offset by one: cells 0 and 1 pair up
    // in row 0, cells 1 and 2 in row 1.
    const double roll = noise.at((x + y % 2) / 2, y, 9);
    return roll < amount * patch * patch * 3 ? -0.5 : roll > 1 - amount * 0.25 ? 0.5 : 0;
}

// Shades uncovered cells directly below or diagonally below right of the shape. With an outline
// its future cells count as covered, so the shadow falls outside them; hence the box grows by 2.
void dropShadow(Surface& surface, const Mask& mask, bool outlined) {
    const auto covers = [&](int x, int y) { return mask.has(x, y) || (outlined && mask.touches(x, y)); };
    mask.box().grown(2).forEach([&](int x, int y) {
        if (!covers(x, y) && (covers(x, y - 1) || covers(x - 1, y - 1))) {
            surface.apply(x, y, {.kind = Paint::Kind::kShift, .shift = kDropTones});
        }
    });
}

void outline(Surface& surface, const Mask& mask, const std::optional<Paint>& paint) {
    mask.box().grown(1).forEach([&](int x, int y) {
        if (!mask.touches(x, y)) return;
        for (const Point next : {Point{x, y - 1}, {x - 1, y}, {x + 1, y}, {x, y + 1}}) {
            // Tries above, left, right, then below, and takes the first mask cell with something
            // painted on it. Cells left out by dithering thus get no outline around empty space.
            if (!mask.has(next.x, next.y) || surface.at(next.x, next.y).color.a == 0) continue;
            return surface.apply(x, y, paint.value_or(Paint{.ink = surface.at(next.x, next.y).deepest()}));
        }
    });
}

// The order matters: the shadow must not darken the finished shape, and the outline derives its
// colours from the cells just painted.
void fill(Surface& surface, const Mask& mask, const Paint& paint, const Style& style, const Noise& noise) {
    if (style.drop) dropShadow(surface, mask, style.outline);
    const Mask inner = Mask::where(
        mask.box(), [&](int x, int y) { return mask.has(x, y) && !(style.edge && mask.isBorder(x, y)); });
    const Box box = mask.box().grown(style.softness);
    const std::vector<float> coverage =
        style.softness > 0 ? blurred(mask, box, style.softness) : std::vector<float>();
    box.forEach([&](int x, int y) {
        const double covered =
            coverage.empty() ? mask.has(x, y) : coverage[(y - box.y) * box.width + x - box.x];
        if (covered <= 0 || !isPainted(x, y, style, noise)) return;
        // `hollow` keeps just the mask's border cells, which also drops the soft rim outside it.
        // `clip` paints only where the surface is already solid.
        if ((style.hollow && !mask.isBorder(x, y)) || (style.clip && !surface.at(x, y).isSolid())) return;
        const Paint stroke = paintAt(mask, inner, x, y, paint, style, noise);
        const double opacity = covered * opacityAt(mask.box(), x, y, style, noise);
        if (style.behind)
            surface.applyBehind(x, y, stroke.ink.faded(opacity));
        else
            surface.apply(x, y, stroke, opacity);
    });
    if (style.outline) outline(surface, mask, std::nullopt);
}

}  // namespace content::picture
