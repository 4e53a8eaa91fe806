/*
 * Holds what several bosses have in common: the enlarged picture, a laugh on a timer and the
 * healing. The healing switches its flags on before the column of light, waits for the light to
 * end and only then restores life and switches them off. The laugh has no owner to stop it and
 * ends itself once it finds the boss dead.
 */
#include "figures/zombie/bossParts.h"

#include "base/util/timers.h"
#include "figures/zombie/bosses.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::personaggi {
namespace {

constexpr double kBossScale = 1.5;
constexpr Millis kLaughPeriod = 16000ms;

void setSensor(Zombie& boss, bool on) {
    boss.setIsSensor = on;
    boss.body().setSensor(on);
}

}  // namespace

bool isGuaritoreInPiedi() {
    // A level without healers counts as having none standing.
    return level().guaritoriRotti < static_cast<int>(level().guaritori.size());
}

Vec2 knifeBoxOffset(double rotationDegrees) {
    // The box swings from 30 at 0 degrees through 0 at 90 to -30 at 180.
    return {-5, 30 * std::cos(radians(rotationDegrees))};
}

void bossLook(Enemy& boss) {
    boss.node()->setSize(boss.width() * kBossScale, boss.height() * kBossScale);
    boss.sprite()->strato1()->setScale(kBossScale);
}

void bossSize(Zombie& boss) {
    bossLook(boss);
    boss.piedi->halfWidth *= kBossScale;
    creaCono(boss);
}

void ridiOgni(Zombie& boss, std::string_view sound, std::string_view unlessPlaying) {
    // The names are copied because the timer outlives the call, and the views might not.
    const auto laugh = [&boss, sound = std::string(sound),
                        unless = std::string(unlessPlaying)](TimerEvent tick) {
        if (boss.morto) return tick.source.cancel();
        if (!unless.empty() && soundMng::effetto(unless).isPlaying()) return;
        soundMng::effetto(sound).play();
    };
    util::makeTimer(kLaughPeriod, laugh, kForever);
}

Task guarisci(Zombie& boss, Color color, bool& healing, Action onEnd) {
    // `healing` is written again after the wait, so the flag must live as long as the light does.
    boss.immortale = boss.cicloAttacco = healing = true;
    setSensor(boss, true);
    guaritoriAzione(color);
    soundMng::effetto("fascioGuarigione").play();
    co_await colonnaDiLuce(boss, color);

    boss.vita = boss.vitaMax;
    boss.immortale = boss.cicloAttacco = healing = false;
    setSensor(boss, false);
    // By now the boss is whole and can be hurt again.
    onEnd();
    soundMng::effetto("fascioGuarigione").free();
}

}  // namespace mirefall::personaggi
