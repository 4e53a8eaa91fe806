/*
 * Marks an entity as a healer and gives it a particle aura. `makeHealer` lists it in the level and
 * then hooks its end: death for a zombie, a hit for an object. Either way `guaritoriRotti` goes up
 * before `onGuaritoreRotto` is called, so that callback sees the new count.
 */
#include "play/loader/healer.h"

#include <algorithm>

#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/sound/soundMng.h"
#include "world/level.h"

namespace mirefall::caricaSchema {
namespace {

constexpr double kAuraRise = 20, kWidestAura = 1000;
constexpr Vec2 kZombieAuraOffset{0, -40};
constexpr Millis kAuraLingers = 2s;

// Spread follows half the healer's width: an object with `w` 120 gets 60 particles at most and a
// variance of 60. The clamp keeps both from 1 to 1000.
Ref<Effect> newAura(const Entity& healer) {
    const double halfWidth = healer.isZombie ? healer.piedi.value_or(BodyBox{}).halfWidth
                                             : healer.def.number("w", healer.width()) / 2;
    const double spread = std::clamp(halfWidth, 1.0, kWidestAura);
    const Ref<Effect> aura = createEffect(healer.node()->parent(), "guaritore",
                                          {{"maxParticles", spread}, {"sourcePositionVariancex", spread}});
    aura->setPosition(healer.x(), healer.y() - kAuraRise);
    return aura;
}

void healUntilDead(Entity& zombie, const Ref<Effect>& aura) {
    zombie.dipendenze.push_back({.node = aura, .segui = kZombieAuraOffset});
    // Wraps the handler already set, which still runs first.
    zombie.onMorto = [previous = zombie.onMorto, aura] {
        previous();
        aura->stopEffect();
        ++level().guaritoriRotti;
        level().onGuaritoreRotto();
    };
}

void healUntilStruck(Entity& object, const Ref<Effect>& aura) {
    object.colpisci = [&object, own = object.colpisci, aura](const Hit&) {
        // A blast hits whatever is near, and must not count one healer twice.
        object.colpisci = nullptr;
        object.colpibile = false;
        own({});
        if (const auto sound = object.def.maybeText("suonoColpito")) soundMng::effetto(*sound).play();
        ++level().guaritoriRotti;
        object.tryInvoke("rotto");
        object.isRotto = true;
        level().onGuaritoreRotto();
        object.rimuoviAzione();
        aura->stopEffect();
        // The stopped effect stays for two seconds before its node is removed.
        util::makeTimer(kAuraLingers, [aura] { aura->remove(); });
    };
}

}  // namespace

void makeHealer(Entity& healer) {
    level().guaritori.push_back(&healer);
    healer.colpibile = true;
    (healer.isZombie ? healUntilDead : healUntilStruck)(healer, newAura(healer));
}

}  // namespace mirefall::caricaSchema
