/*
 * Gives a weapon's hit a random extra power while the hero has `powerOn`. powerHit draws a row of
 * the kinds table, shows a flash and a blast at the weapon, and hands the blow to that row's
 * function, which changes the target and adds smoke, mist or light. The effects outlive the call
 * and are ended by timers. A flag in the level's state spaces the hits out.
 */
#include "play/powerHit.h"

#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "platform/platform.h"
#include "world/level.h"
#include "world/light.h"

namespace mirefall {
namespace {

constexpr Millis kCoolDown = 500ms;

struct Power {
    bool isCoolingDown = false;
};

/// One hit as it lands.
struct Blow {
    Entity* target;
    Enemy* victim;  ///< The target, when it is a zombie and no boss.
    // Lights follow this and not the target, so they stay at the place of the blow when the target
    // moves.
    Entity* blast;
    Color color;
};

Task flash(Vec2 place, Color color) {
    const Ref<Picture> ring = createNewImage(kSoftDot, place.x, place.y, level().gruppoOmbre);
    ring->setScale(0.1);
    ring->setFillColor(color);
    // The ring grows for 150 ms, rests as long, then spreads and fades in 250 ms: 550 ms in all,
    // after which it is removed.
    co_await transition(ring, {.xScale = 2, .yScale = 1, .time = 150ms});
    transitionAndRemove(ring, {.xScale = 4, .yScale = 2, .alpha = 0, .time = 250ms, .delay = 150ms});
}

void stopThenRemove(Ref<Effect> effect, Millis stopAt, Millis removeAt) {
    // The time between the two calls lets particles already in the air die out. Each timer holds
    // its own Ref, so the effect lasts until both have run.
    util::makeTimer(stopAt, [effect] { effect->stopEffect(); });
    util::makeTimer(removeAt, [effect] { effect->remove(); });
}

EffectOverrides startingAs(Color color, EffectOverrides rows = {}) {
    rows.insert(rows.end(),
                {{"startColorRed", color.r}, {"startColorGreen", color.g}, {"startColorBlue", color.b}});
    return rows;
}

Entity& makeBlast(Vec2 place, Color color) {
    const Ref<Effect> effect = createEffect(level().gruppoOmbre, "powerAttack", startingAs(color));
    effect->setPosition(place);
    stopThenRemove(effect, 6000ms, 10000ms);
    Entity& blast = level().make(effect.get());
    // It is in no list, and a light shows only while what it follows is near.
    blast.isOggettoVicino = true;
    return blast;
}

Ref<Effect> emitAt(const Entity& target, std::string_view name, const EffectOverrides& rows) {
    // Put in the target's own parent, so that the target's position can be used as it is.
    const Ref<Effect> effect = createEffect(target.node()->parent(), name, rows);
    effect->setPosition(target.position());
    level().addDecor(effect);
    return effect;
}

Ref<Light> lightUp(Entity& blast, Color color) {
    return lights::creaLuce({.color = color, .scale = 2, .follower = &blast});
}

void freezeOver(const Blow& blow) {
    if (blow.victim) {
        Sprite* body = blow.victim->sprite()->strato1();
        body->fill.setEffect("filter.exposure");
        body->fill.setEffectParameter("exposure", 1.5);
        body->setFillColor({0.3, 0.5, 1});
    }
    // A duration of -1 emits without end, so stopThenRemove below is what ends the mist.
    const Ref<Effect> mist = emitAt(*blow.target, "fumo",
                                    startingAs({0.7, 0.7, 1}, {{"maxParticles", 5},
                                                               {"duration", -1},
                                                               {"blendFuncDestination", 1},
                                                               {"sourcePositionVariancex", 30},
                                                               {"startParticleSize", 30},
                                                               {"startRotationVariance", 300},
                                                               {"startColorAlpha", 0.3}}));
    mist->translate(0, -30);
    stopThenRemove(mist, 5000ms, 10000ms);
    lightUp(*blow.blast, {0.7, 0.8, 1});
}

void melt(const Blow& blow) {
    // The emitters stop at 5000 ms, when the light starts to fade, and are removed when that fade,
    // of default length, is over.
    constexpr Millis kFizzTime = 5000ms, kGoneAt = kFizzTime + kDefaultTransitionTime;
    const Entity& target = *blow.target;
    if (blow.victim) transition(blow.victim->sprite()->strato1(), {.y = target.height(), .time = 2000ms});
    stopThenRemove(
        emitAt(target, "fumo", {{"maxParticles", 20}, {"duration", -1}, {"finishParticleSize", 200}}),
        kFizzTime, kGoneAt);
    stopThenRemove(emitAt(target, "acido", {{"sourcePositionVariancex", 20}, {"duration", -1}}), kFizzTime,
                   kGoneAt);
    const Ref<Light> light = lightUp(*blow.blast, {0.7, 1, 0.2});
    transition(light, {.alpha = 0, .delay = kFizzTime}, [light] { light->rimuovi(); });
    createNewImage("lib/img/scenes/pavimenti/buco.png", target.x(), target.y(), level().gruppoOmbre);
}

void dissolve(const Blow& blow) {
    if (Enemy* victim = blow.victim) {
        // Taken away first, so that dying does not run it a second time.
        const Action onMorto = std::exchange(victim->onMorto, nullptr);
        victim->muori();
        transition(victim->node(), {.alpha = 0.1, .time = 3000ms}, [victim] {
            victim->noOmbra = true;
            victim->node()->alpha = 0;
        });
        victim->isAttivo = false;
        onMorto();
    }
    const Color dim{blow.color.r / 2, blow.color.g / 2, blow.color.b / 2};
    const EffectOverrides smoke{
        {"maxParticles", 20}, {"duration", -1}, {"blendFuncDestination", 1}, {"finishParticleSize", 200}};
    stopThenRemove(emitAt(*blow.target, "fumo", startingAs(dim, smoke)), 3000ms, 6000ms);
}

// One row drives a whole blow: `name` also completes the sound's name, a null `afflict` means
// flash and blast alone, and `freezes` is passed back to powerHit's caller.
struct Kind {
    std::string_view name;
    Color color;
    void (*afflict)(const Blow&);
    bool freezes;
};
constexpr Kind kKinds[] = {{"fuoco", {1, 0.3, 0.1}, nullptr, false},
                           {"ghiaccio", {0.35, 0.75, 1}, freezeOver, true},
                           {"acido", {0.95, 1, 0.2}, melt, true},
                           {"viola", {1, 0, 0.75}, dissolve, false}};

}  // namespace

bool powerHit(Arma& weapon, Entity& target) {
    Power& power = level().state<Power>();
    // The order matters: without power the cool-down is not started. The exchange tests and sets
    // the flag in one step, so a second hit within 500 ms returns false and does nothing.
    if (!hero().powerOn || std::exchange(power.isCoolingDown, true)) return false;
    util::makeTimer(kCoolDown, [&power] { power.isCoolingDown = false; });

    const Kind kind = randomOf(kKinds);
    flash(weapon.position(), kind.color);
    Entity& blast = makeBlast(weapon.position(), kind.color);
    Enemy* zombie = target.asEnemy();
    // Set before `afflict` runs, since dissolve can kill the zombie on the spot.
    if (zombie) zombie->uccisoDaBoost = true;
    soundMng::effetto(concat("nadia_", kind.name)).play(0.5);
    // A boss is passed as no victim, like a target that is no zombie: it gets the smoke and light
    // of the kind, but is not tinted, sunk or killed here.
    if (kind.afflict)
        kind.afflict({&target, zombie && !zombie->isBoss ? zombie : nullptr, &blast, kind.color});
    return kind.freezes;
}

}  // namespace mirefall
