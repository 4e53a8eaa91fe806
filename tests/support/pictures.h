// Small made-up textures, and a matcher for colours read back from the screen.
#pragma once

#include <gmock/gmock.h>

#include "platform/display/capture.h"
#include "platform/render/drawState.h"

namespace mirefall {

inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `Color`.
inline void PrintTo(const Color& color, std::ostream* out) {
    *out << "(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

MATCHER_P(IsColor, wanted, "") {
    // The channel that is furthest off decides. 0.02 is about 5 steps of 255, which leaves room
    // for rounding to bytes.
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b),
                     std::abs(arg.a - wanted.a)}) < 0.02;
}

inline Ref<Texture> paintedTexture(int width, int height, const Hook<Color(int x, int y)>& colorAt) {
    std::vector<std::uint8_t> rgba;
    // Goes row by row from y = 0: at width 4, i = 6 is x 2, y 1.
    for (int i = 0; i < width * height; ++i)
        for (const std::uint8_t byte : render::pack(colorAt(i % width, i / width), 1)) rgba.push_back(byte);
    return makeRef<Texture>(width, height, std::move(rgba));
}

/// Red and green above, blue and white below.
inline Ref<Texture> quarters(int side) {
    return paintedTexture(side, side, [side](int x, int y) {
        // The inner brackets round the row to 0 or 1 before it is doubled. With side 4, x 3, y 1
        // gives 1 + 0, green.
        return std::array{kRed, kGreen, kBlue, kWhite}[2 * x / side + 2 * (2 * y / side)];
    });
}

struct Probe {
    int x, y;
    Color color;
};

inline void expectScreen(std::initializer_list<Probe> probes) {
    // One reading serves all probes, so they describe the same picture.
    const Pixels pixels = readScreen();
    for (const Probe& probe : probes)
        EXPECT_THAT(pixels.at(probe.x, probe.y), IsColor(probe.color)) << "at " << probe.x << ", " << probe.y;
}

}  // namespace mirefall
