// The acid spitter: it stands still and lights up for two seconds, and then sprays all around and spits.
#include "base/util/timers.h"
#include "figures/zombie/classes.h"
#include "figures/zombie/spit.h"
#include "media/effects/effect.h"
#include "media/sound/soundMng.h"
#include "platform/time/transition.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall::personaggi {
namespace {

// These times nest: 2 seconds of charge and 0.25 of spray fit into the 3 seconds of the attack,
// and those into the 5 seconds between two tries.
constexpr Millis kAttackPeriod = 5s, kAttackTime = 3s, kChargeTime = 2s, kSprayFlight = 250ms;
constexpr double kNearest = 20, kFarthest = 300, kSprayRadius = 130;
constexpr Color kGlow{0.8, 1, 0}, kAcid{0.5, 1, 0};

bool seesHero(Zombie& zombie) {
    return bool(isAccessibile(zombie, hero().worldPosition(), Rays::one));
}

bool canSpray(Zombie& zombie) {
    // Only the horizontal distance is limited, between 20 and 300; height is left to the line of
    // sight.
    const double across = std::abs(hero().worldPosition().x - zombie.x());
    return !util::isPausedOrCongelato() && zombie.isOggettoVicino && !zombie.cicloAttacco &&
           zombie.isAttivo && !zombie.isKnockedDown && across > kNearest && across < kFarthest &&
           seesHero(zombie);
}

void soundIfNear(const Zombie& zombie, std::string_view effect) {
    if (zombie.isOggettoVicino) soundMng::effetto(effect).play(0.5);
}

/// A hit while it charges cancels the glow's transition, and the attack with it.
Task spray(Zombie& zombie, Ref<Light> glow, Ref<Effect> acid) {
    // While this is set the zombie does not think, so it stands still through the charge, and
    // canSpray refuses a second attack. The timer releases it even when the attack is broken off.
    zombie.cicloAttacco = true;
    util::makeTimer(kAttackTime, [&zombie] { zombie.cicloAttacco = false; });
    zombie.play("stay1");
    soundIfNear(zombie, "zombieEsplosivoCarica");
    co_await transition(glow, {.alpha = 1, .time = kChargeTime});
    // The zombie may have been killed or knocked down in the two seconds of waiting.
    if (zombie.morto || zombie.isKnockedDown) {
        glow->alpha = 0;
        co_return;
    }

    zombie.play("sclera");
    soundIfNear(zombie, "zombieEsplosivo");
    // The effect is a sibling of the zombie and not its child, so it is placed by hand at each
    // spray, on the side the zombie faces.
    acid->setPosition(zombie.x() + 10 * zombie.node()->xScale, zombie.y() - 45);
    acid->playEffect();
    // attackDist applies its own range: a hero 60 units away on the same level is sprayed but not
    // spat at, because the spit needs at least 100 on one axis.
    attackDist(zombie, kAcid);
    transition(glow, {.alpha = 0, .time = 1s});

    co_await util::makeTimer(kSprayFlight);
    // Judged only when the spray has had time to spread, so a hero who leaves the 130 units or
    // gets behind cover in that quarter second is spared.
    if (!zombie.morto && isWithin(zombie.position(), hero().worldPosition(), kSprayRadius, kSprayRadius) &&
        seesHero(zombie))
        hero().colpito(&zombie);
}

void arm(Zombie& zombie) {
    if (zombie.morto || !zombie.exists()) return;
    const Ref<Light> glow = lights::creaLuce({.color = kGlow, .scale = 2, .follower = &zombie});
    if (glow) glow->alpha = 0;
    zombie.onColpito = [glow] {
        transitions::cancel(glow);
        if (glow) glow->alpha = 0;
    };
    // The handler already installed is kept and called after the glow starts, since this
    // assignment replaces it.
    zombie.onMorto = [glow, earlier = zombie.onMorto] {
        transition(glow, {.alpha = 1, .time = 250ms, .easing = Easing::continuousLoop});
        earlier();
    };

    const auto acid = createEffect(
        zombie.node()->parent(), "acido",
        {{"radialAcceleration", 100}, {"speed", 500}, {"startColorRed", 1}, {"finishColorRed", 1}});
    // Stopped at once, so that nothing is sprayed until playEffect.
    acid->stopEffect();
    zombie.dipendenze.push_back({.node = acid});

    const auto considerSpraying = [&zombie, glow, acid](TimerEvent tick) {
        if (zombie.morto || zombie.vita.value_or(0) <= 0) return tick.source.cancel();
        if (canSpray(zombie)) spray(zombie, glow, acid);
    };
    util::makeTimer(kAttackPeriod, considerSpraying, kForever);
}

}  // namespace

// The handlers are installed 100 ms after this returns. An onMorto set in the meantime is kept and
// chained, but an onColpito is replaced.
void makeSpitter(Zombie& zombie) {
    // The level's lights exist only once all of it is built.
    util::makeTimer(100ms, [&zombie] { arm(zombie); });
}

}  // namespace mirefall::personaggi
