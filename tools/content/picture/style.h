// Fills a shape: colour, shading from the upper left, material, outline, shadow and softness.
#pragma once

#include <optional>

#include "picture/mask.h"
#include "picture/texture.h"

namespace content::picture {

enum class Shading { kFlat, kBevel, kInset, kBall, kTube, kPipe };
enum class Direction { kDown, kUp, kLeft, kRight, kOut };

struct Style {
    Shading shading = Shading::kFlat;
    bool edge = false;     // the shape's own border is dark
    bool outline = false;  // a dark line runs around it
    bool hollow = false;
    bool drop = false;    // it shades what lies below and to the right
    bool clip = false;    // only over what is already drawn
    bool behind = false;  // only under it

    const Texture* texture = nullptr;
    int textureWidth = 1, textureHeight = 1;
    double strength = 1;
    double wear = 0;

    std::optional<Paint> gradientTo;
    Direction direction = Direction::kDown;
    std::optional<Direction> fade;
    double power = 1;  // the curve of the fade
    double opacity = 1;
    double dither = 1;     // the share of cells that are painted
    double patchSize = 0;  // when given, those cells gather in patches of this size
    int softness = 0;
    double mistSize = 0;
};

void fill(Surface& surface, const Mask& mask, const Paint& paint, const Style& style, const Noise& noise);

// Finishes that also apply to shapes of many colours.
void dropShadow(Surface& surface, const Mask& mask, bool outlined);
void outline(Surface& surface, const Mask& mask, const std::optional<Paint>& paint);
double bevelAt(const Mask& mask, int x, int y);
double wearAt(const Noise& noise, int x, int y, double amount);

}  // namespace content::picture
