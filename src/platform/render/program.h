// The shaders. Each combination of features gets a program of its own, so the common ones stay trivial.
#pragma once

#include <string>

namespace mirefall::render {

inline constexpr int kImageUnit = 0, kSecondImageUnit = 1, kFirstMaskUnit = 2;
/// Masks nested deeper than this only clip to their picture's box.
inline constexpr int kMaxMasks = 4;

struct ProgramFeatures {
    bool isTextured = false;
    int numMasks = 0;
    std::string effectSource;

    auto operator<=>(const ProgramFeatures&) const = default;
};

struct Program {
    /// Leaves it in use. When it does not compile, that is logged and `id` is 0.
    explicit Program(const ProgramFeatures& features);

    unsigned id = 0;
    // Where its uniforms are.
    int toClip = -1, toMask = -1, toTexture = -1, limits = -1, params = -1, shapeSize = -1, time = -1;
    /// The change of target that `toClip` was last set for.
    int targetSerial = -1;
};

}  // namespace mirefall::render
