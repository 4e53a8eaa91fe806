/*
 * Keeps a list of effects for the run and switches each one only when its nearness differs from
 * the last update.
 */
#include "media/effects/emittersManager.h"

#include "media/effects/effect.h"
#include "platform/core/runState.h"

namespace mirefall::emittersManager {
namespace {

struct Watched {
    Ref<Effect> effect;
    std::optional<bool> wasNear;
};

std::vector<Watched>& watched() {
    return runState<std::vector<Watched>>();
}

void dropRemoved() {
    std::erase_if(watched(), [](const Watched& entry) { return entry.effect->isRemoved(); });
}

}  // namespace

void renew() {
    watched().clear();
}

// Removed effects are purged when the list is about to grow, so they do not pile up between
// updates.
void add(Effect* effect) {
    // No update comes in a menu or while the hero stands still.
    if (watched().size() == watched().capacity()) dropRemoved();
    watched().push_back({effect});
}

void update() {
    dropRemoved();
    for (auto& [effect, wasNear] : watched()) {
        if (effect->isOggettoVicino == wasNear) continue;
        wasNear = effect->isOggettoVicino;
        if (!effect->inFunzione) continue;
        // These calls leave `inFunzione` alone; `stopEffect()` would clear it, and the effect
        // would not start again on coming near.
        wasNear.value_or(false) ? effect->start() : effect->stop();
    }
}

}  // namespace mirefall::emittersManager
