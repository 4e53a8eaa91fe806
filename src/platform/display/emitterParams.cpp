/*
 * Fills emitter parameters from JSON by looking each key up in tables that pair a name with a
 * member. `parse` handles the texture name itself and hands every number to `set`. An entry that
 * fits nowhere is logged and skipped, so its member keeps the default from the struct.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/display/emitter.h"

namespace mirefall {
namespace {

// Templated on the member's type, so that whole numbers and fractions have tables of the same
// form.
template <class T>
struct Key {
    std::string_view name;
    T EmitterParams::*member;
};

// Members of type `int`, whose values are limited and cut to whole numbers on the way in.
constexpr Key<int> kWholeKeys[]{
    {"maxParticles", &EmitterParams::maxParticles},
    {"blendFuncSource", &EmitterParams::blendFuncSource},
    {"blendFuncDestination", &EmitterParams::blendFuncDestination},
};
// Well inside the range of `int`, so the cast in `set` cannot overflow.
constexpr double kLargestWhole = 100'000;

// A new `double` parameter needs a row here as well as its member; without one its key is reported
// as ignored.
constexpr Key<double> kKeys[]{
    {"duration", &EmitterParams::duration},
    {"particleLifespan", &EmitterParams::particleLifespan},
    {"particleLifespanVariance", &EmitterParams::particleLifespanVariance},
    {"angle", &EmitterParams::angle},
    {"angleVariance", &EmitterParams::angleVariance},
    {"speed", &EmitterParams::speed},
    {"speedVariance", &EmitterParams::speedVariance},
    {"sourcePositionVariancex", &EmitterParams::sourcePositionVariancex},
    {"sourcePositionVariancey", &EmitterParams::sourcePositionVariancey},
    {"gravityx", &EmitterParams::gravityx},
    {"gravityy", &EmitterParams::gravityy},
    {"radialAcceleration", &EmitterParams::radialAcceleration},
    {"tangentialAcceleration", &EmitterParams::tangentialAcceleration},
    {"startParticleSize", &EmitterParams::startParticleSize},
    {"startParticleSizeVariance", &EmitterParams::startParticleSizeVariance},
    {"finishParticleSize", &EmitterParams::finishParticleSize},
    {"finishParticleSizeVariance", &EmitterParams::finishParticleSizeVariance},
    {"startRotation", &EmitterParams::startRotation},
    {"startRotationVariance", &EmitterParams::startRotationVariance},
    {"finishRotation", &EmitterParams::finishRotation},
    {"finishRotationVariance", &EmitterParams::finishRotationVariance},
    {"startColorRed", &EmitterParams::startColorRed},
    {"startColorGreen", &EmitterParams::startColorGreen},
    {"startColorBlue", &EmitterParams::startColorBlue},
    {"startColorAlpha", &EmitterParams::startColorAlpha},
    {"startColorVarianceRed", &EmitterParams::startColorVarianceRed},
    {"startColorVarianceGreen", &EmitterParams::startColorVarianceGreen},
    {"startColorVarianceBlue", &EmitterParams::startColorVarianceBlue},
    {"startColorVarianceAlpha", &EmitterParams::startColorVarianceAlpha},
    {"finishColorRed", &EmitterParams::finishColorRed},
    {"finishColorGreen", &EmitterParams::finishColorGreen},
    {"finishColorBlue", &EmitterParams::finishColorBlue},
    {"finishColorAlpha", &EmitterParams::finishColorAlpha},
    {"finishColorVarianceRed", &EmitterParams::finishColorVarianceRed},
    {"finishColorVarianceGreen", &EmitterParams::finishColorVarianceGreen},
    {"finishColorVarianceBlue", &EmitterParams::finishColorVarianceBlue},
    {"finishColorVarianceAlpha", &EmitterParams::finishColorVarianceAlpha},
};

}  // namespace

bool EmitterParams::set(std::string_view key, double value) {
    // Done before either lookup, as a NaN would pass through the clamp and has no defined value as
    // an `int`. An infinite duration therefore becomes 0, not endless.
    if (!std::isfinite(value)) value = 0;
    if (const auto found = std::ranges::find(kKeys, key, &Key<double>::name); found != std::end(kKeys)) {
        this->*found->member = value;
        return true;
    }
    const auto found = std::ranges::find(kWholeKeys, key, &Key<int>::name);
    if (found == std::end(kWholeKeys)) return false;
    // Clamped before the cast: 20.7 gives 20, -5 gives 0 and 1e9 gives 100000.
    this->*found->member = static_cast<int>(std::clamp(value, 0.0, kLargestWhole));
    return true;
}

std::optional<EmitterParams> EmitterParams::parse(std::string_view json) {
    // The last argument turns exceptions off: broken text gives a discarded value, which is not an
    // object, and so ends in the same empty result as a list or a bare number.
    const auto file = nlohmann::json::parse(json, nullptr, false);
    if (!file.is_object()) return std::nullopt;
    EmitterParams params;
    for (const auto& [key, value] : file.items()) {
        // A texture name that is not a string falls through to the second branch and is logged,
        // since no table holds that key. The type is tested before `set` is called, so strings and
        // booleans never reach the conversion to a number.
        if (key == "textureFileName" && value.is_string())
            params.textureFileName = value.get<std::string>();
        else if (!value.is_number() || !params.set(key, value.get<double>()))
            print("Emitter parameter ignored: ", key);
    }
    return params;
}

}  // namespace mirefall
