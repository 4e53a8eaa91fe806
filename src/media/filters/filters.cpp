/*
 * Registers two shader effects by name so that fills elsewhere can ask for them. define() reaches
 * the Definitions object in the run state, whose constructor hands both shader sources and their
 * parameter lists to defineEffect. Those lists must keep the order in which the shaders read
 * params.x to params.w.
 */
#include "media/filters/filters.h"

#include "platform/core/runState.h"
#include "platform/display/fill.h"

namespace mirefall::filters {

namespace {

// The band jumps in twentieths of the width and runs on for five widths, so the object rests between sweeps.
constexpr const char* kGlintSource = R"(
vec4 effect(vec2 uv) {
    float intensity = params.x, halfWidth = params.y * 0.5, tilt = params.z, speed = params.w;
    vec4 color = image(uv);
    float centre = floor(20.0 * mod(speed * time, 5.0)) * 0.05 + tilt * sin(uv.y - 0.5);
    if (uv.x > centre - halfWidth && uv.x <= centre + halfWidth) color.rgb += intensity * color.a;
    return color;
})";

// Below 1, agita gives a shimmer: fract wraps the sliding wave picture, so whole steps of
// intensity look alike. From 1 on it gives rings, where the floor of 1e-6 keeps the exact centre
// from dividing by zero.
constexpr const char* kSeaSource = R"(
vec4 shimmer(vec2 uv, float slide) {
    vec4 wave = secondImage(fract(uv + slide));
    float height = (wave.r + wave.g + wave.b) * 0.3;
    return image(uv + height * 0.05) + wave * 0.002;
}
vec4 rings(vec2 uv) {
    vec2 inward = 0.5 - uv;
    float phase = (mod(time * 0.5, 6.283185) - dot(inward, inward)) / 0.013;
    vec2 direction = inward / max(length(inward), 1e-6);
    return image(uv + direction * cos(phase) * 0.2) + 0.002;
}
vec4 effect(vec2 uv) {
    float intensity = params.x, agita = params.y;
    return agita < 1.0 ? shimmer(uv, intensity) : rings(uv);
})";

struct Definitions {
    Definitions() {
        defineEffect(
            {std::string(kGlint),
             {{"intensity", 0.65, 0, 1}, {"size", 0.1, 0, 1}, {"tilt", 0.2, 0, 2}, {"speed", 1, 0.1, 10}},
             kGlintSource});
        defineEffect({std::string(kSea), {{"intensity", 0.1, 0, 1}, {"agita", 0, 0, 1}}, kSeaSource});
    }
};

}  // namespace

void define() {
    runState<Definitions>();
}

}  // namespace mirefall::filters
