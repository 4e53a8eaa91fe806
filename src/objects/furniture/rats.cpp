// Rats: scenery that runs about, and bait for zombies.
#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "objects/furniture/behaviours.h"
#include "platform/time/transition.h"
#include "world/level.h"

namespace mirefall::furniture {
namespace {

constexpr Vec2 kHeadings[] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
constexpr double kRatSpeed = 100, kFlightMsPerUnit = 5;

// A chain of one-second timers, with each run booking the next. The guard returns before that
// booking, so a rat that is hit or gone ends the chain.
void muovi(Ostacolo& rat) {
    if (rat.morto || rat.isRotto || !rat.exists()) return;
    const Vec2 heading = randomOf(kHeadings);
    // A heading of straight up or down has an x of 0 and so shows the picture with scale -1.
    rat.node()->xScale = heading.x > 0 ? 1 : -1;
    if (rat.body().isActive()) rat.body().setLinearVelocity(heading * kRatSpeed);
    util::makeTimer(1s, [&rat] { muovi(rat); });
}

void scappa(Ostacolo& rat) {
    const double distance = rat.def.number("scappaY", 0);
    rat.body().setSensor(false);
    // The distance may be negative but the time may not: a scappaY of -200 takes 1000 ms.
    const Millis time(std::abs(distance) * kFlightMsPerUnit);
    transition(rat.node(), {.y = rat.y() + distance, .time = time}, [&rat] {
        rat.rimuoviBody();
        level().rimuoviOggetto(rat);
        rat.node()->isVisible = false;
    });
}

void bitten(Ostacolo& rat) {
    util::makeTimer(1ms, [&rat] { rat.body().setLinearVelocity({}); });
    // Only the first hit gets past here; a second would play "die" and call onDone() again. The
    // flag also stops muovi() at once, while morto waits for the animation to end.
    if (std::exchange(rat.isRotto, true)) return;
    rat.attrae = false;
    util::removeFromTable(level().attraenti, &rat);
    rat.play("die", [&rat] {
        rat.morto = true;
        rat.rimuoviBody();
        rat.onDone();
    });
}

}  // namespace

void makeBait(Ostacolo& rat) {
    rat.attrae = true;
    // The list keeps a bare pointer, which bitten() takes out again. The two actions below flip
    // the flag and leave the list alone.
    level().attraenti.push_back(&rat);
    rat.colpito = [&rat](Entity*) { bitten(rat); };
    rat.defineAction("attraeOn", [&rat] { rat.attrae = true; });
    rat.defineAction("attraeOff", [&rat] { rat.attrae = false; });
}

void makeRat(Ostacolo& rat) {
    rat.isAlwaysMoving = rat.isRobot = true;
    rat.density = 0.0001;
    rat.piedi = BodyBox{.y = rat.def.flag("infetto") ? -5.0 : 0.0, .halfWidth = 5, .halfHeight = 2};
    creaCono(rat);
    rat.defineAction("muovi", [&rat] { muovi(rat); });
    rat.defineAction("scappa", [&rat] { scappa(rat); });
    if (!rat.def.flag("scappaY")) util::makeTimer(1s, [&rat] { muovi(rat); });
}

}  // namespace mirefall::furniture
