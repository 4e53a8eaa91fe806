// What goes off after it lands: a pigeon with a stick of dynamite, a firecracker and a petrol bomb.
#include <cmath>

#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "platform/core/log.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"
#include "weapons/kinds/kinds.h"
#include "weapons/weapon.h"
#include "world/services.h"

namespace mirefall::armi {
namespace {

constexpr Color kFuseLight{1, 0.79, 0.5}, kPetrolLight{1, 0.9, 0.5, 0.5}, kDynamiteLight{0.9, 1, 0};
constexpr Color kBurningPetrol{1, 0.7, 0.25, 1}, kPetrol{1, 0.7, 0.5};
constexpr Millis kLightDelay = 100ms, kCountdownTick = 1000ms;
// The pigeon's timer runs on after the fuse: it blows up at tick 3 of 10, and its fire hurts those
// nearby from that tick to the last.
constexpr int kFuseSeconds = 3, kDynamiteTicks = 10;
constexpr double kPigeonReach = 50, kFirecrackerReach = 100, kBlastRadius = 150;
constexpr double kPuddleShift = 50, kPuddleRise = 55;

/// Counts down from 2 beside the weapon.
Ref<LifeBar> countdownBar(Vec2 at) {
    const Ref<LifeBar> bar = createLifeBar(level().mainFrame, at.x - 20, at.y - 20, 0, {1, 1, 0}, 1.5, 3);
    bar->setScale(0.5);
    bar->bg->setScale(0.5);
    bar->tempoAnimazione = 50ms;
    // Opens at 2, one below kFuseSeconds, so that the first tick can bring it to 1.
    bar->aggiorna(2);
    return bar;
}

void removeBar(const Ref<LifeBar>& bar) {
    // The bar's parent is removed, and the bar goes with it. It may no longer be live, as when the
    // level has been cleared.
    if (isLive(bar)) bar->parent()->remove();
}

Ref<SmartSprite> blastAt(Vec2 at) {
    const Ref<SmartSprite> blast = newSmartSprite("esplosione.png", "stay", level().mainFrame, at.x, at.y);
    blast->play("go");
    // Half a second in full view and half a second of fading, then it removes itself.
    transitionAndRemove(blast, {.alpha = 0, .time = 500ms, .delay = 500ms});
    return blast;
}

void holeAt(Vec2 at) {
    createNewImage("lib/img/scenes/pavimenti/buco2.png", at.x, at.y, level().gruppoOmbre);
}

/// Out of the level's objects and out of the way.
void spend(Weapon& weapon) {
    level().rimuoviOggetto(weapon);
    weapon.pauseBody();
}

// Reach is a box of 50 each way and not a circle. The test with rays comes last, so it runs just
// for zombies that passed the others.
bool isInBlast(Entity& zombie, Weapon& weapon) {
    return !zombie.morto && !zombie.isNascosto && zombie.exists() &&
           isWithin(zombie.position(), weapon.immagine->position(), kPigeonReach, kPigeonReach) &&
           isAccessibile(weapon, zombie, Rays::one);
}

void dynamiteBlast(Weapon& weapon, const Ref<LifeBar>& bar) {
    spend(weapon);
    const Ref<SmartSprite> picture = weapon.immagine;
    // copysign keeps the way the pigeon faces: an x scale of -1 grows to -2 and one of 1 to 2. The
    // picture is hidden, not removed, because the later ticks still measure from its position.
    transition(picture, {.xScale = std::copysign(2.0, picture->xScale), .yScale = 2, .time = 250ms},
               [picture] { picture->isVisible = false; });
    removeBar(bar);
    const Vec2 at = picture->position();
    const Ref<Effect> flames =
        createEffect(level().mainFrame, "acido",
                     {{"sourcePositionVariancex", 50}, {"sourcePositionVariancey", 50}, {"duration", -1}});
    const Ref<Effect> smoke = createEffect(
        level().mainFrame, "fumo", {{"maxParticles", 20}, {"duration", -1}, {"finishParticleSize", 200}});
    flames->setPosition(at);
    smoke->setPosition(at);
    holeAt(at);
    const Ref<SmartSprite> blast = blastAt(at + Vec2{0, 20});
    const Ref<Light> light = weapon.luce;
    if (light) transition(light, {.scale = 3});
    // After 5 s no new particles are made, and the old ones get 5 s more to die out before the
    // effects are removed. The fade of the light fills that time when there is a light; a plain
    // timer does when there is none.
    util::makeTimer(5000ms, [flames, smoke, light] {
        flames->stopEffect();
        smoke->stopEffect();
        const auto clear = [flames, smoke, light] {
            flames->remove();
            smoke->remove();
            if (light) light->rimuovi();
        };
        if (light)
            transition(light, {.alpha = 0.1, .time = 5000ms}, clear);
        else
            util::makeTimer(5000ms, clear);
    });
}

void firecrackerBlast(Weapon& weapon, const Ref<LifeBar>& bar) {
    soundMng::effetto("esplosione3").play();
    soundMng::effetto("atomica").play();
    spend(weapon);
    weapon.rompi();
    // Set after rompi(), so the firecracker counts as broken whatever that call leaves in the
    // flag.
    weapon.isRotto = true;

    const Ref<SmartSprite> picture = weapon.immagine;
    // Facing left, its x scale is below 0: it swells on both axes without turning upside down.
    transition(picture, {.xScale = 3 * picture->xScale, .yScale = 3 * picture->yScale, .time = 250ms},
               [picture] { picture->isVisible = false; });
    const Ref<SmartSprite> blast = blastAt({weapon.x(), picture->y() + 20});
    transition(blast, {.scale = 5, .time = 1500ms});
    holeAt(weapon.position());

    ondaDurto(weapon, {.uccidi = true, .raggio = kBlastRadius});
    // The shock wave has a radius of 150, but the hero is hurt only within a box of 100 each way.
    if (isWithin(hero().position(), weapon.position(), kFirecrackerReach, kFirecrackerReach))
        hero().colpito(nullptr);
    if (const Ref<Light> light = weapon.luce)
        transition(light, {.scale = 10, .alpha = 1, .time = 1000ms}, [light] { light->rimuovi(); });

    const Ref<Effect> burst = createEffect(level().mainFrame, "esplosione");
    burst->setPosition(picture->position());
    burst->playEffect();
    const Ref<Picture> cloud =
        createNewImage("lib/img/oggetti/fog1.png", weapon.x(), weapon.y(), level().mainFrame);
    cloud->setScale(0.1);
    cloud->alpha = 0.5;
    // The cloud is the last thing to fade, so its end clears away the countdown bar and the burst
    // effect too.
    transition(cloud, {.scale = 20, .alpha = 0, .time = 2500ms}, [cloud, bar, burst] {
        cloud->remove();
        removeBar(bar);
        burst->remove();
    });
}

/// Where the burning petrol spreads: off a wall that the bomb struck, else where it stopped.
Vec2 puddleAt(const Weapon& weapon) {
    const Vec2 at = weapon.position();
    const Entity* wall = weapon.oggettoColpito;
    if (!wall || !wall->isMuro || !wall->exists()) return at;
    double reference = wall->y() + 5;
    // A wall anchored at its centre has its reference moved down by the full height of its body.
    // With a half height of 30, y 150 gives 215 and not 155.
    if (wall->piedi && wall->node()->anchorY == 0.5) reference += 2 * wall->piedi->halfHeight;
    return {wall->x() < at.x ? at.x + kPuddleShift : at.x - kPuddleShift,
            reference < at.y ? at.y : at.y - kPuddleRise};
}

/// A level object made during play; null, with a log line, when it cannot be built.
Entity* spawn(Record entry) {
    Entity* made = nullptr;
    try {
        made = level().creaOstacolo(entry);
    } catch (const LevelError& error) {
        print("WARNING: ", error.what());
    }
    if (!made) return nullptr;
    level().oggetti.push_back(made);
    creaOggetto(*made);
    return made;
}

void spillPetrol(Weapon& weapon) {
    const Vec2 at = puddleAt(weapon);
    // The level's records give places relative to the centre of the screen, so the world position
    // is converted.
    const Vec2 offset = at - screen::center;
    Entity* puddle = spawn({{"tipo", "pozza"},
                            {"taglia", 1},
                            {"noArti", true},
                            {"color", kBurningPetrol},
                            {"x", offset.x},
                            {"y", offset.y}});
    if (!puddle) return;
    Node* surface = puddle->node();
    surface->alpha = 0.5;
    puddle->originalColor = kPetrol;
    surface->setScale(0.1);
    transition(surface, {.scale = 1, .time = 250ms});
    // These flags are changed before incendia(), so that the puddle is no longer ignifugo when it
    // is set alight.
    puddle->ignifugo = puddle->isPozza = false;
    puddle->isAccendente = true;
    incendia(*puddle);
    // The flame that the puddle got from incendia() is stopped, and the separate fire made below
    // burns in its place.
    if (const Ref<Effect> flame = puddle->fuoco) {
        level().mainFrame->insert(flame);
        flame->stopEffect();
    }

    const Vec2 size{surface->width(), surface->height()};
    // The fire is made 100 ms later than onSpegni is set up, so both share this cell. It holds
    // null until then, and still does if the fire could not be built.
    const auto fire = std::make_shared<Entity*>(nullptr);
    util::makeTimer(kLightDelay, [offset, size, fire] {
        *fire = spawn(
            {{"tipo", "fuoco"}, {"x", offset.x}, {"y", offset.y}, {"w", 0.3 * size.x}, {"h", 0.3 * size.y}});
        if (!*fire) return;
        (*fire)->idx = 1;
        (*fire)->noOmbra = true;
    });
    util::makeTimer(500ms, [] { soundMng::effetto("fuoco3").play(0.5, kForever); });
    puddle->onSpegni = [puddle, fire] {
        if (*fire) (*fire)->spegni();
        // The sound was started to loop forever, so putting out the puddle has to end it.
        soundMng::effetto("fuoco3").forceFree();
        transition(puddle->node(), {.alpha = 0});
    };
}

}  // namespace

void creaPiccione(Weapon& weapon) {
    weapon.nonAnimare = true;
    util::makeTimer(1ms, [&weapon] { weapon.accendi(kDynamiteLight, 2); });
    weapon.play("dinamite");
    // Shared by the copies of the callback, so the fuse is lit once however often onAfterUsed
    // runs.
    auto lit = std::make_shared<bool>(false);
    weapon.onAfterUsed = [&weapon, lit] {
        if (std::exchange(*lit, true)) return;
        weapon.isRotto = true;
        weapon.play("dinamite");
        const Ref<LifeBar> bar = countdownBar(weapon.immagine->position());
        util::makeTimer(
            kCountdownTick,
            [&weapon, bar](TimerEvent tick) {
                // Ticks 1 and 2 show 1 and 0, and the third sets off the blast, which removes the
                // bar.
                if (tick.count < kFuseSeconds) bar->aggiorna(kFuseSeconds - 1 - tick.count);
                if (tick.count == kFuseSeconds) dynamiteBlast(weapon, bar);
                // From tick 3 to tick 10 the damage is dealt once a second. A zombie that stays in
                // reach is struck 8 times with forza 5.
                if (tick.count < kFuseSeconds) return;
                const std::vector<Enemy*>& zombies = level().zombies;
                // Goes by index and reads the size again each time, because a blow may change the
                // list and leave iterators invalid.
                for (std::size_t i = 0; i < zombies.size(); ++i)
                    if (isInBlast(*zombies[i], weapon)) zombies[i]->colpisci({.forza = 5, .weapon = &weapon});
                if (isWithin(hero().position(), weapon.immagine->position(), kPigeonReach, kPigeonReach))
                    hero().colpito(nullptr);
            },
            kDynamiteTicks);
    };
}

void creaPetardo(Weapon& weapon) {
    util::makeTimer(kLightDelay, [&weapon] {
        if (weapon.exists()) weapon.accendi(kFuseLight, 2);
    });
    auto lit = std::make_shared<bool>(false);
    weapon.onAfterUsed = [&weapon, lit] {
        // Both use and breakage lead here, and the flag lets only the first start a countdown. It
        // also covers the case where rompi() in the blast brings onRotto back.
        if (std::exchange(*lit, true)) return;
        weapon.isRotto = true;
        const Ref<LifeBar> bar = countdownBar(weapon.position());
        soundMng::effetto("miccia").play();
        util::makeTimer(
            kCountdownTick,
            [&weapon, bar](TimerEvent tick) {
                bar->aggiorna(kFuseSeconds - 1 - tick.count);
                if (tick.count == kFuseSeconds) firecrackerBlast(weapon, bar);
            },
            kFuseSeconds);
    };
    // Breaking the firecracker lights the fuse and does not set it off at once, so the three
    // seconds still apply.
    weapon.onRotto = [&weapon] {
        weapon.onAfterUsed();
        weapon.play("stay");
    };
}

void creaPolenta(Weapon& weapon) {
    util::makeTimer(kLightDelay, [&weapon] {
        if (weapon.exists()) weapon.accendi(kPetrolLight, 2);
    });
    auto burst = std::make_shared<bool>(false);
    weapon.onAfterUsed = [&weapon, burst] {
        // onRotto below calls this function, and this function calls rompi(). The flag is set
        // before anything else, so that the two cannot go round in a circle.
        if (std::exchange(*burst, true)) return;
        weapon.isRotto = true;
        weapon.rompi();
        weapon.pauseBody();
        // There is no countdown: the petrol spreads and the wave, which also sets things on fire,
        // goes out in the same call.
        spillPetrol(weapon);
        ondaDurto(weapon, {.uccidi = true, .raggio = kBlastRadius, .incendia = true});
        playVariantAt("crashVetro", 3, 0.25, weapon);
        const Ref<Effect> flash = createEffect(level().mainFrame, "esplosione",
                                               {{"startParticleSizeVariance", 100}, {"duration", 0.5}});
        flash->setPosition(weapon.x(), weapon.y() - 30);
        flash->playEffect();
    };
    weapon.onRotto = [&weapon] {
        const Ref<Effect> shards = createEffect(level().mainFrame, "esplosione");
        shards->setPosition(weapon.immagine->position());
        shards->playEffect();
        // Takes the light out of the weapon as it removes it, so a second breakage finds null and
        // does not remove it twice.
        if (const Ref<Light> light = std::exchange(weapon.luce, nullptr)) light->rimuovi();
        weapon.onAfterUsed();
    };
}

}  // namespace mirefall::armi
