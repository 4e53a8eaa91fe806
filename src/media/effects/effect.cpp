/*
 * Makes emitters from named effect files and records whether their owners want them running.
 * Parameters come from a cache kept for the run, are copied, and then take the caller's overrides
 * in order. Each new effect is handed to `emittersManager`, which later reads `inFunzione` to
 * decide whether it may start or stop it.
 */
#include "media/effects/effect.h"

#include <map>

#include "base/assets/bundleReader.h"
#include "media/effects/emittersManager.h"
#include "platform/core/log.h"
#include "platform/core/runState.h"
#include "platform/display/screen.h"

namespace mirefall {
namespace {

struct EffectFiles {
    // `std::less<>` lets a `string_view` be looked up without building a string.
    std::map<std::string, std::optional<EmitterParams>, std::less<>> parsed;
};

const std::optional<EmitterParams>& effectFile(std::string_view name) {
    auto& parsed = runState<EffectFiles>().parsed;
    if (const auto found = parsed.find(name); found != parsed.end()) return found->second;
    const std::optional<std::string> text = assets().fetch(concat("lib/src/effects/", name, ".json"));
    // A missing file is stored as an empty entry, so it is fetched only once in a run.
    return parsed[std::string(name)] = text ? EmitterParams::parse(*text) : std::nullopt;
}

bool applyOverride(EmitterParams& params, const EffectOverride& row) {
    if (const double* number = std::get_if<double>(&row.value)) return params.set(row.name, *number);
    if (row.name != "textureFileName") return false;
    params.textureFileName = std::get<std::string>(row.value);
    return true;
}

EmitterParams effectParams(std::string_view name, const EffectOverrides& overrides) {
    const std::optional<EmitterParams>& file = effectFile(name);
    if (!file) {
        reportMissing("effect", name);
        // With no particles the effect still exists, so the caller can go on to place it.
        return {.maxParticles = 0};
    }
    // A copy, so that overrides do not reach the cached file.
    EmitterParams params = *file;
    for (const EffectOverride& row : overrides)
        if (!applyOverride(params, row)) print("The effect ", name, " cannot take this value for ", row.name);
    return params;
}

}  // namespace

void Effect::playEffect() {
    if (isRemoved()) return;
    inFunzione = true;
    start();
}

void Effect::stopEffect() {
    // Unlike a pause, a stop also clears `wasPlaying`.
    inFunzione = wasPlaying = false;
    stop();
}

void Effect::pauseEffect() {
    inFunzione = false;
    pause();
}

Ref<Effect> createEffect(Group* myGrp, std::string_view name, const EffectOverrides& params) {
    EmitterParams chosen = effectParams(name, params);
    // The texture's name has to be read before `chosen` is moved into the node.
    Ref<Texture> texture =
        chosen.textureFileName.empty() ? nullptr : assets().texture(chosen.textureFileName);
    const Ref<Effect> effect = newNode<Effect>(myGrp, std::move(chosen), std::move(texture));
    effect->setPosition(screen::center);
    effect->setAbsolutePosition(myGrp);
    emittersManager::add(effect);
    return effect;
}

}  // namespace mirefall
