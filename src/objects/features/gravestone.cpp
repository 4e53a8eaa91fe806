// A gravestone that the hero's weapons and the brutes can smash.
#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "objects/breakable.h"
#include "objects/features/features.h"
#include "platform/core/log.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::features {
namespace {

constexpr Vec2 kReach{50, 50};
constexpr int kSoundVariants = 3;

// The first variant that is not already playing is used, so stones smashed close together sound
// different: while "lapide1" still plays, the next smash gets "lapide2". If all three are playing,
// the loop ends and no sound is added.
void playCrash(Ostacolo& stone) {
    for (int variant = 1; variant <= kSoundVariants; ++variant) {
        const std::string key = concat("lapide", variant);
        if (!soundMng::effetto(key).isPlaying()) return playSoundCh(key, stone);
    }
}

void smash(Ostacolo& stone) {
    stone.colpisciZ = nullptr;
    stone.rimuoviColpibile();
    playCrash(stone);
    stone.node()->isVisible = false;
    stone.noOmbra = true;
    stone.body().setSensor(true);
    // As a sensor the body stops blocking at once, but its removal waits for the timer, so it
    // happens after the call that delivered the blow has returned.
    util::makeTimer(1ms, [&stone] { stone.rimuoviBody(); });

    stone.schegge = createEffect(level().mainFrame, "sassiRotti2",
                                 {{"speed", 200}, {"finishColorAlpha", 0}, {"particleLifespan", 0.2}});
    stone.schegge->setPosition(stone.position());
    stone.dipendenze.push_back({stone.schegge});
    // The shards stop at 50 ms but are removed only by the timer for one second below, which
    // leaves those already in the air time to fade out.
    util::makeTimer(50ms, [&stone] { stone.schegge->stopEffect(); });
    createNewImage("lib/img/scenes/arredi/lapideRotta.png", stone.x(), stone.y(),
                   level().gruppoPavimentoImpermeabile);
    util::makeTimer(1s, [&stone] {
        stone.isRotto = true;
        stone.schegge->remove();
    });
}

}  // namespace

void makeGravestone(Ostacolo& stone) {
    if (!stone.def.flag("lapide")) return;
    if (!stone.def.flag("nonColpibileDaCh")) makeBreakable(stone, kReach);
    stone.colpisciZ = [&stone] { smash(stone); };
    // The strength of the hit is ignored, so a single blow is enough. Experience is counted on
    // this path and not through `colpisciZ`.
    stone.colpisci = [&stone](const Hit&) {
        upgrade(Counter::exp, 1);
        smash(stone);
    };
}

}  // namespace mirefall::features
