// Particle effects made from the effect files:
// `createEffect(group, "fumo", {{"maxParticles", 10}, {"duration", -1}})->setPosition(x, y)`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/display/emitter.h"

namespace mirefall {

/// Replaces one key of an effect file. Only "textureFileName" takes a text.
struct EffectOverride {
    EffectOverride(std::string key, double number) : name(std::move(key)), value(number) {}
    EffectOverride(std::string key, std::string text) : name(std::move(key)), value(std::move(text)) {}

    std::string name;
    std::variant<double, std::string> value;
};
using EffectOverrides = std::vector<EffectOverride>;

/// An emitter that remembers whether its owner wants it running. Harmless once removed.
class Effect : public Emitter {
public:
    using Emitter::Emitter;

    void playEffect();
    void stopEffect();
    void pauseEffect();

    bool inFunzione = true;
    /// Set by the level for effects in its object list; `emittersManager` stops those that are far.
    std::optional<bool> isOggettoVicino;
    bool wasPlaying = false;  ///< When `pauseAllSprites` paused the sprite that carries it.
};

/// Starts the effect `name` at the centre of the screen. In a group, its particles stay where they were born
/// in that group; with null it lies on the stage. A missing effect is reported and emits nothing.
Ref<Effect> createEffect(Group* myGrp, std::string_view name, const EffectOverrides& params = {});

}  // namespace mirefall
