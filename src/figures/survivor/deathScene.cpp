/*
 * Plays a survivor's death as one coroutine on a stage of its own in the foreground. The helpers
 * only fill that stage, with doubles of the victim and of the attacker if there is one.
 * playDeathScene() keeps the order: pause, build, mark the victim dead, wait, dismember, wait,
 * lose the level.
 */
#include "figures/survivor/deathScene.h"

#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"
#include "world/decor/deathStage.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::personaggi {
namespace {

using deathStage::addDouble;
using deathStage::kVictimPlace;
using deathStage::kZoom;

/// Where his arms roll to from where he lies.
constexpr std::array<Vec2, 2> kArms{{{-30, 0}, {30, 10}}};

void addBackdrop(Group* stage) {
    deathStage::addBackdrop(stage);
    const auto pool =
        createNewImage("lib/img/scenes/arredi/frattaglie.png", screen::centerX, screen::centerY + 80, stage);
    pool->setFillColor({0.7, 0, 0});
    // Both scales are negative, so the pool grows tenfold without passing through zero and
    // flipping over.
    pool->setScale(-0.2);
    transition(pool, {.scale = -2});
}

void addMauling(Group* stage, const Figure* mostro) {
    newSmartSprite("sbudellamento.png", "go", stage, screen::centerX + 20, screen::centerY + 120)
        ->setScale(kZoom);
    const auto blood = createEffect(stage, "blood", {{"maxParticles", 50}, {"startParticleSize", 20}});
    blood->setPosition(screen::center);
    blood->playEffect();
    if (!mostro) return;
    const auto attacker = addDouble(*mostro, stage, kVictimPlace + Vec2{50, 0});
    attacker->xScale = -kZoom;
    attacker->play(attacker->isSeq("attack") ? "attack" : "sclera");
}

}  // namespace

// The victim is used again after the first wait and must live until then; `mostro` is needed only
// before it.
Task playDeathScene(Figure& victim, Figure* mostro) {
    util::state().isPaused = true;
    soundMng::effetto("zAttacco4").playSingle();
    soundMng::effetto(victim.isFemmina ? "sbudellato2" : "sbudellato1").play(0.5);

    const Ref<Group> stage = newGroup(level().grpPrimoPiano);
    addBackdrop(stage);
    const Ref<SmartSprite> trunk = addDouble(victim, stage, kVictimPlace);
    addMauling(stage, mostro);
    // Set before the first wait: takeBite() tests it, so a further bite starts no second scene.
    victim.morto = true;
    victim.isAttivo = false;
    hero().vita = 0;
    sangueSpread(stage, kZoom);

    co_await util::makeTimer(500ms);
    victim.sprite()->pause();
    deathStage::dismember(victim, stage, *trunk, kArms, true);

    co_await util::makeTimer(1s);
    level().gameOver();
}

}  // namespace mirefall::personaggi
