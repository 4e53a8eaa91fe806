// Materials: patterns that shade a fill. One tiles with its picture when its size divides the picture's.
#pragma once

#include <cstdint>
#include <string_view>

namespace content::picture {

// Chance that depends only on the place, and repeats with the picture.
struct Noise {
    uint64_t seed = 0;
    int periodX = 1, periodY = 1;

    double at(int x, int y, int salt = 0) const;  // 0 <= result < 1
    // Blotches about `width` by `height` cells big, between 0 and 1.
    double smooth(int x, int y, double width, double height) const;
    double clouds(int x, int y, double width, double height) const;
};

struct TextureCell {
    int x, y;           // from the corner of the shape
    int width, height;  // of one brick, plank or tile
    const Noise& noise;
};

struct Texture {
    std::string_view name;
    int width, height;
    double (*shift)(const TextureCell&);  // in tones
};

const Texture* findTexture(std::string_view name);

// A threshold between 0 and 1 for ordered dithering.
double ditherAt(int x, int y);

}  // namespace content::picture
