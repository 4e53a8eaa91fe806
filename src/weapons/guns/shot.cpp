/*
 * Holds the steps that the guns' ways of firing are put together from: aiming, flight, damage,
 * sound, casings and burning spots. bullet() makes a picture and hands it to launch(), which flies
 * it to the target and runs hitWithSound() on arrival, and that leads to hit(). Because damage
 * falls at the end of the flight, callbacks carry their own copy of the shot, and hit() checks
 * again that the target exists.
 */
#include "weapons/guns/shot.h"

#include "base/util/timers.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::armeria {
namespace {

constexpr double kChestHeight = 30;
constexpr Millis kInsideBarrel = 20ms, kBurningTime = 3s;

/// Each sound comes in two voices, so that a shot does not cut the one before it short.
void playFreeVoice(std::string_view base, double volume) {
    for (const int voice : {1, 2}) {
        SoundEffect& sound = soundMng::effetto(concat(base, voice));
        // When both voices are busy, a third sound is dropped and not queued.
        if (!sound.isPlaying()) return sound.playSingle(volume);
    }
}

// The casing is taken by value because the coroutine goes on after its caller has returned. The
// sideways drift runs for 1 s beside the rise and most of the fall. With the random parts at 0, a
// casing that starts 25 above the feet rises 30 more and drops 60, so it comes to rest 5 below
// them.
Task tumble(Ref<Shape> casing) {
    transition(casing, {.x = casing->x() - 100 * hero().facing() - randomInt(0, 10), .time = 1s});
    const Tween rise{.y = casing->y() - 30 - randomInt(0, 10), .rotation = 720, .time = 250ms};
    co_await transition(casing, rise);
    // From here on it is drawn in the shadows' group, as something lying on the floor.
    level().gruppoOmbre->insert(casing);
    transitionAndRemove(casing, {.y = casing->y() + 60 + randomInt(0, 10),
                                 .rotation = -randomInt(0, 100),
                                 .time = 1s,
                                 .easing = Easing::outBounce});
}

}  // namespace

Vec2 aboveHero(double height) {
    return hero().worldPosition() - Vec2{0, height};
}

double angleTo(Vec2 from, Vec2 to) {
    // With y growing downwards, a target straight to the right gives 0 and one straight below
    // gives 90.
    return degrees(std::atan2(to.y - from.y, to.x - from.x));
}

Entity* Shot::zombie() const {
    return target.entity && target.entity->isZombie ? target.entity : nullptr;
}

Vec2 Shot::aimPoint(double height) const {
    const bool isSmall = target.entity && target.entity->isPiccolo;
    // For a target at (200, 300) and a height of 30 this is (200, 270), or (200, 300) for a small
    // one.
    return target.position() - Vec2{0, isSmall ? 0 : height};
}

Millis Shot::flightTime() const {
    const Vec2 way = target.position() - hero().worldPosition();
    // A target 300 across and 40 in depth is reached in 340 ms.
    return Millis(std::abs(way.x) + std::abs(way.y));
}

bool Shot::hit() const {
    Entity* victim = target.entity;
    // The target may have gone while the bullet was on its way.
    if (!victim || !victim->exists()) return false;
    const bool isStruck = victim->colpisci && !victim->isBodyPaused;
    if (isStruck) {
        // A gun with forza 2 and one upgrade strikes with 4.
        victim->colpisci({.forza = gun.spec.forza * gun.power()});
        ++level().armiUsate[std::string(gun.spec.tipoArma)];
    }
    // Read after the blow, which may itself have killed the victim, so that uccidi() is not called
    // on one already morto.
    const bool explodes = victim->prontoAdEsplodere && victim->uccidi && !victim->morto;
    if (explodes) victim->uccidi();
    return isStruck || explodes;
}

void Shot::hitWithSound() const {
    if (hit()) playFreeVoice(concat(gun.spec.tipoArma, "Colpito"), 0.5);
}

void Shot::playReport(double volume) const {
    playFreeVoice(concat(gun.spec.tipoArma, "Sparo"), volume);
}

void Shot::launch(Shape* missile, Tween flight, Action onArrival) const {
    const Ref<Shape> held = missile;
    missile->setPosition(aboveHero(kBarrelHeight));
    // The flight's x and y are where it ends, and one left out counts as 0 here, so a flight
    // should give both.
    missile->rotation = angleTo(missile->position(), {flight.x.value_or(0), flight.y.value_or(0)});
    // Hidden for its first 20 ms, so that it is not seen inside the barrel.
    missile->isVisible = false;
    util::makeTimer(kInsideBarrel, [held] { held->isVisible = true; });
    flight.time = flightTime();
    transition(missile, flight, [held, onArrival = std::move(onArrival)] {
        held->remove();
        onArrival();
    });
}

Ref<Shape> Shot::bullet(Color tint, std::string_view picture) const {
    const Ref<Shape> missile = createNewImage(picture, 0, 0, level().mainFrame);
    missile->setFillColor(tint);
    const Vec2 to = aimPoint(zombie() ? kChestHeight : 0);
    // Captures a copy and not `this`, since the Shot it was called on may be gone when the bullet
    // lands.
    launch(missile, {.x = to.x, .y = to.y}, [shot = *this] { shot.hitWithSound(); });
    return missile;
}

void ejectCasing(Color tint, Vec2 scale) {
    const Vec2 from = aboveHero(kBarrelHeight);
    const Ref<Shape> casing = createNewImage(kBulletPicture, from.x, from.y, level().mainFrame);
    casing->setFillColor(tint);
    casing->setScale(scale.x, scale.y);
    tumble(casing);
}

Entity& makeBurningPoint(Vec2 place, int seconds, double halfWidth) {
    Entity& point = level().make(newRect(level().mainFrame, place.x, place.y, 10, 10).get());
    point.node()->isVisible = false;
    point.id = "botto";
    point.piedi = BodyBox{.halfWidth = halfWidth, .halfHeight = 10};
    // The body and flags are filled in before creaOggetto() is given the point.
    point.isBloccante = point.setIsSensor = point.noHitFilters = true;
    point.noOmbra = point.isAccendente = point.isRotto = true;
    point.bruciaInTotSec = seconds;
    creaOggetto(point);
    level().oggetti.push_back(&point);
    return point;
}

void putOutLater(Entity& burning) {
    // Holds the entity by reference, so it must last for these three seconds. It may have gone out
    // earlier, hence the test.
    util::makeTimer(kBurningTime, [&burning] {
        if (burning.aFuoco) burning.spegni();
    });
}

}  // namespace mirefall::armeria
