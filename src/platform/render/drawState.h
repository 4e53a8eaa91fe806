// What the painter hands to the GPU: triangles, and the state that a batch of them shares.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/display/fill.h"
#include "platform/display/matrix.h"

namespace mirefall::render {

/// Premultiplied.
using PackedColor = std::array<std::uint8_t, 4>;

inline PackedColor pack(const Color& color, double alpha) {
    const auto unit = [](double value) { return value > 0 ? std::min(value, 1.0) : 0.0; };
    const double a = unit(color.a) * alpha * 255;
    const auto byte = [a](double share) { return static_cast<std::uint8_t>(share * a + 0.5); };
    return {byte(unit(color.r)), byte(unit(color.g)), byte(unit(color.b)), byte(1)};
}

struct Vertex {
    float x, y;  ///< Pixels of the target, from its top-left corner.
    float w;     ///< How far away it seems, for texturing in perspective; 1 on anything flat.
    float u, v;
    PackedColor color;
};

/// GL's factors, for premultiplied colours.
struct Blend {
    int source = 1, destination = 0x303;

    static Blend of(BlendMode mode);
    static constexpr Blend replace() { return {1, 0}; }
    bool operator==(const Blend&) const = default;
};

struct Material {
    Texture* texture = nullptr;  ///< Null for plain colour.
    bool repeats = false, isSmooth = false;
    Blend blend;

    bool operator==(const Material&) const = default;
};

/// The inputs of a shader effect, whose vertices carry places across the shape in `u` and `v`.
struct EffectInputs {
    const Fill* fill = nullptr;
    Matrix toTexture;
    Bounds limits;  ///< Keeps readings inside a sheet's frame.
    Vec2 shapeSize;
};

struct MaskLayer {
    Texture* texture = nullptr;
    Matrix fromPixels;
};

}  // namespace mirefall::render
