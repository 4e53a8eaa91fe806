/*
 * Joins a gun's rules to what the player sees of it: a layer on the hero's figure, a HUD panel
 * and, for the laser, a coloured sight. A pull of the trigger passes the checks in sparaFucile()
 * and goes to fire(), which picks the way of firing for the gun's type. That code calls back to
 * discharge() for each round, where the noise, recoil, sparks and ammunition are dealt with. The
 * count goes through setAmmo(), which keeps the base class and the panel in step, and is then
 * written to the saved progress.
 */
#include "weapons/guns/gun.h"

#include "base/save/gameProgress.h"
#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/sound/soundMng.h"
#include "platform/time/transition.h"
#include "weapons/armeria.h"
#include "weapons/guns/layers.h"
#include "weapons/guns/shot.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::armeria {
namespace {

constexpr double kShotNoiseRange = 300;
constexpr Millis kSilencerDelay = 300ms, kSightPulse = 5s;
constexpr Color kSightColors[] = {{1, 0.5, 0.5}, {1, 1, 0.5}, {1, 0.5, 0.5}, {0.5, 1, 1}, {0.5, 0.5, 1}};

struct Sparks {
    Ref<Effect> effect = createEffect(level().mainFrame, "esplosione");
};

}  // namespace

Gun::Gun(const GunSpec& row) : Fucile(row), layer_(addGunLayer(row)), panel_(row) {
    if (spec.tipoArma == "laser") {
        accessorio_ = addSightLayer();
        pulseSight();
    }
    aggiornaStelleArma();
}

Task Gun::pulseSight() {
    // Starting at 1, the sight takes colours 1, 2, 3, 4 and then 0, so a full round of five lasts
    // 25 s. sightColor_ changes at the start of each pulse and holds the colour aimed for, not the
    // one on screen halfway.
    for (std::size_t next = 1;; ++next) {
        sightColor_ = kSightColors[next % std::size(kSightColors)];
        const FillTween pulse{.r = sightColor_.r,
                              .g = sightColor_.g,
                              .b = sightColor_.b,
                              .time = kSightPulse,
                              .easing = Easing::continuousLoop};
        co_await transitionFill(accessorio_, pulse);
    }
}

void Gun::setAmmo(int count) {
    Fucile::setAmmo(count);
    panel_.showCount(count);
}

void Gun::equip(bool salvaTipo) {
    cambia(spec.tipoArma, salvaTipo);
}

void Gun::visibilitaIcona(bool shown) {
    layer_->isVisible = shown;
    if (accessorio_) accessorio_->isVisible = shown;
    panel_.setShown(shown, activeGuns().size() > 1);
    // The upgrade level may have changed since the panel was last drawn, so the stars are read
    // again.
    aggiornaStelleArma();
}

void Gun::aggiornaStelleArma() {
    panel_.showStars(gameProgress::progress().upgrade(spec.tipoArma));
}

int Gun::power() const {
    // An upgrade level of 3 gives 4, and Shot::hit() multiplies the gun's forza by it.
    return 1 + gameProgress::progress().upgrade(spec.tipoArma);
}

void Gun::sparaFucile() {
    // The level is checked first because the lines below use it. With cartridges but no aim
    // target, the pull does nothing and costs nothing.
    if (!currentLevel() || hero().spingendo) return;
    if (ammo() < 1) return soundMng::effetto("aSecco").play();
    if (level().illumina) fire({*this, *level().illumina});
}

void Gun::discharge() {
    // With the silencer on, attivaZombies() is not called at all; a delayed sound takes its place.
    if (gameProgress::progress().silenziatoreOn)
        util::makeTimer(kSilencerDelay, [] { soundMng::effetto("silenziatore").play(); });
    else
        attivaZombies(kShotNoiseRange);

    layer_->rotation = -5;
    transition(layer_, {.rotation = 0, .easing = Easing::outElastic});
    // The sparks are looked up in the level by type and belong to no single gun.
    Effect& sparks = *level().state<Sparks>().effect;
    sparks.setPosition(aboveHero(kMuzzleHeight));
    sparks.playEffect();

    // A burst checks the count only when the trigger is pulled. Started with 4 cartridges, its
    // rounds take the count to 3, 2, 1 and 0, where it stays.
    setAmmo(std::max(0, ammo() - 1));
    gameProgress::progress().armi[std::string(spec.tipoArma)] = ammo();
}

}  // namespace mirefall::armeria
