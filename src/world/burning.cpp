// Setting things alight: the flame, smoke and light that follow them, and the burn that ends them.
#include <algorithm>

#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/sound/soundMng.h"
#include "media/treeHelpers.h"
#include "platform/display/screen.h"
#include "ui/buttons/vibration.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall {
namespace {

// `kEmbersTime` is the wait between stopping flame and smoke and removing their nodes.
constexpr Millis kBurnTick = 1000ms, kBossBurnTime = 1000ms, kWakeTime = 1000ms, kEmbersTime = 501ms;
constexpr double kExtinguisherReach = 50;
// Taken off per tick. Something that is not the hero and has a `vita` of 0.25 goes 0.15, 0.05,
// -0.05 and is spent on the third tick.
constexpr double kHeroDamage = 1, kDamage = 0.1;
constexpr double kDarkest = 0.2, kDarkeningRate = 0.01;
constexpr Color kFireLight{1, 0.9, 0.75};

/// What one fire consists of besides its flame.
struct Blaze {
    Ref<Effect> smoke;
    // `light` is null when none could be made as the fire started. `earlierLight` is what the
    // thing carried before, given back when the fire is out.
    Ref<Light> light, earlierLight;
    Timer burn;
};

// The dependency, when there is one, takes the darkening and the fade in place of the thing's own
// node.
Node* scorchedPart(const Entity& thing) {
    return thing.dipendenza ? thing.dipendenza.get() : thing.node();
}

// True when the hero, close to the thing about to catch fire, sprays instead. The caller then
// lights nothing, and the source goes out 100 ms later.
bool sprayInstead(const Entity& thing, Entity& source) {
    const Hero* ch = level().ch;
    if (!ch || !ch->arma || !ch->arma->spray) return false;
    if (!isWithin(ch->position(), thing.position(), kExtinguisherReach, kExtinguisherReach)) return false;
    ch->arma->spray();
    util::makeTimer(100ms, [&source] { source.spegni(); });
    return true;
}

// Things that are not enemies become active at once. An enemy first gets `riprendi` and is active
// a second later, unless it has died in between.
void wake(Entity& thing) {
    if (thing.isAttivo || thing.bruciatore) return;
    Enemy* zombie = thing.asEnemy();
    if (!zombie) {
        thing.isAttivo = true;
        return;
    }
    zombie->riprendi();
    util::makeTimer(kWakeTime, [zombie] {
        if (!zombie->morto) zombie->isAttivo = true;
    });
}

Ref<Effect> makeFlame(const Entity& thing) {
    const bool isFigure = thing.isZombie || thing.isPersonaggioPrincipale || thing.isSuperstite;
    // The particle cap grows with size but never falls below 50: 60 by 100 gives 80, while 20 by
    // 30 would give 25 and gets 50.
    const Ref<Effect> flame =
        createEffect(thing.node()->parent(), "fiammaIncendio",
                     {{"sourcePositionVariancex", thing.piedi ? thing.piedi->halfWidth : thing.width() * 0.3},
                      {"sourcePositionVariancey", thing.height() * (isFigure ? 0.4 : 1)},
                      {"maxParticles", std::max(50.0, (thing.width() + thing.height()) / 2)}});
    // Start and finish get the same values, so a coloured flame keeps its colour instead of
    // shifting through the effect's own.
    if (const auto color = thing.coloreFiamma) {
        EmitterParams& look = flame->params;
        look.startColorRed = look.finishColorRed = color->r;
        look.startColorGreen = look.finishColorGreen = color->g;
        look.startColorBlue = look.finishColorBlue = color->b;
        look.startColorAlpha = look.finishColorAlpha = color->a;
    }
    return flame;
}

Ref<Effect> makeSmoke(const Entity& thing) {
    const Ref<Effect> smoke = createEffect(thing.node()->parent(), "fumo",
                                           {{"maxParticles", 1},
                                            {"blendFuncSource", 0},
                                            {"particleLifespan", 2},
                                            {"particleLifespanVariance", 3},
                                            {"startParticleSize", thing.width()},
                                            {"startColorAlpha", thing.isPrato ? 0.3 : 1}});
    // Stopped rather than left out: `placeFlame` and `putOut` use the smoke without asking whether
    // there is one.
    if (thing.coloreFiamma) smoke->stopEffect();
    return smoke;
}

Ref<Light> makeFireLight(Entity& thing) {
    const Vec2 offset = thing.position() - screen::center;
    const Ref<Light> light = lights::creaLuce({.x = offset.x,
                                               .y = offset.y,
                                               .color = thing.coloreFiamma.value_or(kFireLight),
                                               .scale = 2,
                                               .follower = &thing});
    if (light) light->alpha = 0;
    transition(light, {.alpha = 1});
    return light;
}

// Runs as the thing's `posizionaFuoco`, and unhooks itself once the flame's node is gone.
void placeFlame(Entity& thing, const Blaze& blaze) {
    if (!isLive(thing.fuoco)) {
        thing.posizionaFuoco = nullptr;
        return;
    }
    const Node& surface = thing.area ? *thing.area : *thing.node();
    const double height = surface.height();
    // For a surface at y 300 and 100 high, with the node's `anchorY` at 1, the flame sits at 260
    // and the smoke at 210.
    Vec2 place{surface.x(), surface.y() - thing.node()->anchorY * height * 0.4};
    // The flame may have been moved to another group than the thing's. Its coordinates then count
    // from that group's position, which has to come off.
    if (const Group* space = thing.fuoco->parent(); space != thing.node()->parent())
        place -= space->position();
    thing.fuoco->setPosition(place);
    blaze.smoke->setPosition(place.x, place.y - height / 2);
}

// Runs as the thing's `spegni`. A repeated call finds `fuoco` already null and skips the effects
// and lights, but still clears the flags and calls `onSpegni`.
void putOut(Entity& thing, Blaze& blaze) {
    thing.isAccendente = thing.aFuoco = false;
    util::removeFromTable(level().oggettiIncendiari, &thing);
    if (blaze.burn.isActive()) {
        blaze.burn.cancel();
        transitions::cancel(thing.node());
    }
    if (const Ref<Effect> flame = std::exchange(thing.fuoco, nullptr)) {
        flame->stopEffect();
        blaze.smoke->stopEffect();
        // The timer holds its own references, so it removes this fire's nodes even if the thing
        // has been lit again meanwhile.
        util::makeTimer(kEmbersTime, [flame, smoke = blaze.smoke] {
            smoke->remove();
            flame->remove();
        });
        // A fire lit while the level was being built has had its light made since.
        if (const Ref<Light> light = blaze.light ? blaze.light : thing.luce) light->rimuovi();
        if (isLive(blaze.earlierLight)) thing.luce = blaze.earlierLight;
        thing.dipendenza2 = thing.dipendenza3 = nullptr;
    }
    thing.onSpegni();
}

// Needs `originalColor`, which `startBurn` fills in. The colour is changed in place, so the steps
// add up: ticks 1, 2 and 3 take 0.01, 0.02 and 0.03, and white is down to 0.94.
void darken(Entity& thing, int tick) {
    Color& color = *thing.originalColor;
    for (double* channel : {&color.r, &color.g, &color.b})
        *channel = std::max(kDarkest, *channel - tick * kDarkeningRate);
    setFillColor(scorchedPart(thing), color);
}

// Needs a `vita` that holds a value; `burnOneSecond` checks that. A hero with a `scudo` loses
// nothing.
void hurt(Entity& thing) {
    if (!thing.isPersonaggioPrincipale) {
        *thing.vita -= kDamage;
    } else if (!thing.scudo) {
        *thing.vita -= kHeroDamage;
        vibra(Vibration::impact);
        soundMng::effetto(util::state().suonoDanno).playSingle(0.3);
        aggiornaBarraVita();
    }
}

// Reached when life or time has run out. A zombie whose time ran out first is only put out and
// lives on; for the hero or a `isSuperstite` either one ends the game.
void endBurn(Entity& thing, bool isLifeless) {
    if (thing.isZombie) {
        thing.spegni();
        if (Enemy* zombie = thing.asEnemy(); zombie && isLifeless && !zombie->morto) zombie->muori();
    } else if (Arma* weapon = thing.asArma()) {
        weapon->isRotto = true;
        weapon->onRaccogli();
        arso(*weapon);
        weapon->rompi();
    } else if (thing.isPersonaggioPrincipale || thing.isSuperstite) {
        if (thing.isSuperstite) {
            thing.morto = true;
            thing.isAttivo = false;
        }
        hero().vita = 0;
        level().gameOver();
    } else {
        arso(thing);
    }
}

// Something without a `vita` is never hurt, so only the clock ends its burn.
void burnOneSecond(Entity& thing, TimerEvent tick) {
    if (!thing.exists()) return thing.spegni();
    if (util::state().isCongelato) return;
    if (!thing.isPersonaggioPrincipale) darken(thing, tick.count);
    if (thing.vita.value_or(0) > 0) hurt(thing);

    const bool isLifeless = thing.vita && *thing.vita <= 0;
    // Less-than rather than equality lets a late tick finish the job: with a total of 5 and ticks
    // 4 to 6 frozen, tick 7 ends the burn.
    if (!isLifeless && tick.count < thing.bruciaInTotSec) return;
    tick.source.cancel();
    endBurn(thing, isLifeless);
}

// A charring thing fades out and is then burnt, with no timer. One that is `inossidabile` or a
// `bruciatore` gets no end here and burns until something calls `spegni`. A boss loses no life and
// goes out after a second.
void startBurn(Entity& thing, Blaze& blaze) {
    if (thing.carbonizzabile) {
        transition(scorchedPart(thing), {.alpha = 0}, [&thing] { arso(thing); });
        return;
    }
    if (thing.inossidabile) return;
    if (!thing.originalColor) thing.originalColor = kWhite;
    if (thing.isBoss) {
        util::makeTimer(kBossBurnTime, [&thing] { thing.spegni(); });
    } else if (!thing.bruciatore) {
        // It runs on past its last second when that falls in a freeze.
        blaze.burn = util::makeTimer(
            kBurnTick, [&thing](TimerEvent tick) { burnOneSecond(thing, tick); }, kForever);
        thing.onBrucia();
    }
}

}  // namespace

// One of the first five flags is enough, and any of the last four forbids it. `putOut` clears
// `isAccendente`, so a thing that qualified by that flag alone cannot be lit twice.
bool possoIncendiare(const Entity& entity) {
    const bool canBurn = entity.isAccendente || entity.isPersonaggio || entity.isZombie || entity.isFoglio ||
                         entity.isInfiammabile;
    return canBurn && !entity.isNascosto && !entity.morto && !entity.isFuoco && !entity.immortale;
}

// Checks come first, then the flags, the effects, the two hooks and last the burn. A source that
// is a `bruciatore` does not light zombies.
void incendia(Entity& thing, Entity* source) {
    if (!thing.exists()) return;
    if (source && ((source->bruciatore && thing.isZombie) || sprayInstead(thing, *source))) return;
    if (!possoIncendiare(thing) || thing.ignifugo || thing.isBruciato || thing.aFuoco) return;

    Level& scene = level();
    scene.oggettiIncendiari.push_back(&thing);
    scene.perShop.fuoco = true;
    if (thing.isZombie) ++scene.armiUsate["zombieFuoco"];
    thing.aFuoco = thing.hasBurned = true;
    Enemy* zombie = thing.asEnemy();
    if (zombie) zombie->isCamminando = false;
    wake(thing);

    // Has to come before the smoke, flame and light are made, as all three read `coloreFiamma`.
    if (source && source->coloreFiamma) thing.coloreFiamma = source->coloreFiamma;
    // Shared by the two hooks below, so it lives as long as either of them is held.
    const auto blaze = std::make_shared<Blaze>();
    thing.dipendenza3 = blaze->smoke = makeSmoke(thing);
    thing.dipendenza2 = thing.fuoco = makeFlame(thing);
    // Saved before the fire's own light is made, so that `putOut` can tell the two apart.
    blaze->earlierLight = thing.luce;
    blaze->light = makeFireLight(thing);
    thing.posizionaFuoco = [&thing, blaze] { placeFlame(thing, *blaze); };
    thing.spegni = [&thing, blaze] { putOut(thing, *blaze); };
    thing.posizionaFuoco();
    thing.fuoco->playEffect();

    if (zombie && zombie->isGatto && scene.ch && scene.ch->gatto) zombie->sgancia();
    // Comes last because the burn's timers and the end of the fade call `spegni`, which must be
    // hooked up by then.
    startBurn(thing, *blaze);
}

// `isBruciato` is set for good here and makes `incendia` refuse the thing from now on.
void arso(Entity& thing) {
    thing.isBruciato = true;
    if (thing.carbonizzabile) thing.rimuoviBody();
    thing.spegni();
}

}  // namespace mirefall
