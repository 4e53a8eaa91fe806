/*
 * Keeps the run's named effects, and the images and effect settings of each fill. The registry
 * loads the built-in effects when first used, and later definitions join or replace them by name.
 * A fill shares the definition it chose but has its own values, stored in the order of the
 * definition's parameters.
 */
#include "platform/display/fill.h"

#include "platform/core/log.h"
#include "platform/core/runState.h"

namespace mirefall {

namespace {

// As many as the four floats that `effectValues` hands over.
constexpr std::size_t kMaxParameters = 4;

// Colours are premultiplied, so the brightest a channel may be is `c.a`, not 1: an intensity of
// 0.5 at alpha 0.5 adds 0.25. Pixelate samples the middle of each block: 4 pixels on a shape 40
// wide make blocks of 0.1, so 0.23 reads from 0.25.
std::vector<EffectDefinition> builtInEffects() {
    return {
        {"filter.brightness", {{"intensity", 0, -1, 1}}, R"(
            vec4 effect(vec2 uv) {
                vec4 c = image(uv);
                return vec4(clamp(c.rgb + params.x * c.a, 0.0, c.a), c.a);
            })"},
        {"filter.exposure", {{"exposure", 0, -10, 10}}, R"(
            vec4 effect(vec2 uv) {
                vec4 c = image(uv);
                return vec4(min(c.rgb * exp2(params.x), c.a), c.a);
            })"},
        {"filter.grayscale", {}, R"(
            vec4 effect(vec2 uv) {
                vec4 c = image(uv);
                return vec4(vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), c.a);
            })"},
        {"filter.pixelate", {{"numPixels", 4, 0, 4096}}, R"(
            vec4 effect(vec2 uv) {
                if (params.x <= 1.0) return image(uv);
                vec2 block = params.x / shapeSize;
                return image((floor(uv / block) + 0.5) * block);
            })"},
        {"filter.swirl", {{"intensity", 0, -100, 100}}, R"(
            vec4 effect(vec2 uv) {
                vec2 p = uv - 0.5;
                float depth = max(1.0 - 2.0 * length(p), 0.0);
                float angle = 8.0 * params.x * depth * depth;
                return image(0.5 + mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * p);
            })"},
    };
}

struct Effects {
    Effects() {
        for (EffectDefinition& definition : builtInEffects()) add(std::move(definition));
    }
    void add(EffectDefinition definition) {
        if (definition.parameters.size() > kMaxParameters) {
            print("The effect ", definition.name, " has too many parameters.");
            // The effect is still defined, but without the surplus parameters, so a slot number
            // stays below four.
            definition.parameters.resize(kMaxParameters);
        }
        auto& slot = byName[definition.name];
        // Fills that use a replaced definition keep the old one alive through their shared pointer
        // until they choose again.
        slot = std::make_shared<const EffectDefinition>(std::move(definition));
    }

    // `std::less<>` allows lookup by `string_view` without building a string.
    std::map<std::string, std::shared_ptr<const EffectDefinition>, std::less<>> byName;
};

std::optional<std::size_t> slotOf(const EffectDefinition* effect, std::string_view parameter) {
    // Without an effect the loop never runs, so no name has a slot.
    for (std::size_t i = 0; effect && i < effect->parameters.size(); ++i)
        if (effect->parameters[i].name == parameter) return i;
    return std::nullopt;
}

}  // namespace

void defineEffect(EffectDefinition definition) {
    runState<Effects>().add(std::move(definition));
}

void Fill::setImage(Ref<Texture> texture, Ref<Texture> second) {
    image_ = std::move(texture);
    second_ = std::move(second);
    // Wrapping and frame start afresh with each image, so set them after it. A later change of the
    // default does not reach this fill.
    wrap_ = textures::defaultWrap();
    frame_.reset();
}

void Fill::setEffect(std::string_view name) {
    // Comes before the lookup, so an unknown name leaves the fill with no effect and all values at
    // 0.
    clearEffect();
    const auto& effects = runState<Effects>().byName;
    const auto found = effects.find(name);
    if (found == effects.end()) return reportMissing("effect", name);
    effect_ = found->second;
    for (std::size_t i = 0; i < effect_->parameters.size(); ++i) values_[i] = effect_->parameters[i].initial;
}

void Fill::clearEffect() {
    effect_.reset();
    values_ = {};
}

bool Fill::hasEffect() const {
    return effect_ != nullptr;
}

// The range is advice only: callers count past it to keep a pattern sliding.
void Fill::setEffectParameter(std::string_view name, double value) {
    if (const auto slot = slotOf(effect(), name)) values_[*slot] = value;
}

double Fill::effectParameter(std::string_view name) const {
    const auto slot = slotOf(effect(), name);
    return slot ? values_[*slot] : 0;
}

std::array<float, 4> Fill::effectValues() const {
    std::array<float, 4> values;
    std::ranges::copy(values_, values.begin());
    return values;
}

}  // namespace mirefall
