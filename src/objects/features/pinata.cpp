// A pinata: it never breaks, and every hit spills sweets that lie there for a while.
#include "base/util/timers.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "media/treeHelpers.h"
#include "objects/features/features.h"
#include "objects/ostacoli.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/display/screen.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall::features {
namespace {

constexpr int kSweetsPerHit = 5, kSweetLooks = 16;
constexpr double kLightHeight = 200, kSpillHeight = 100, kSway = 40;
constexpr Millis kSweetLifetime = 10s;
constexpr Vec2 kSweetCounter{screen::maxX - 100, screen::minY + 70};

// The sweet flies across the GUI from the middle of the screen to the counter, and the level is
// told only when it arrives.
Task countSweet(std::string look) {
    soundMng::effetto("cibo").playSingle();
    const Ref<SmartSprite> sweet =
        newSmartSprite("dolcetti.png", look, level().GUI, screen::centerX, screen::centerY);
    co_await transition(sweet, {.x = kSweetCounter.x, .y = kSweetCounter.y});
    level().onDolcettoRaccolto();
    sweet->remove();
}

// A sweet is two things in turn: a plain sprite while it flies and, once it has landed, a real
// object that can be picked up. The same `look` goes through both and on to the counter, so it
// does not change on the way.
Task spillSweet(Vec2 from) {
    const std::string look = concat("d", randomInt(kSweetLooks));
    const Ref<SmartSprite> flying =
        newSmartSprite("dolcetti.png", look, level().mainFrame, from.x, from.y - kSpillHeight);
    flying->setScale(0.1);
    // It lands up to 300 to either side and 30 to 250 further down. From a pinata at (500, 400)
    // that is x 200 to 800 and y 430 to 650, so in front of it and never behind.
    const Vec2 landing{from.x + randomInt(-300, 300), from.y + randomInt(30, 250)};
    co_await transition(flying, {.x = landing.x, .y = landing.y, .scale = 1});
    flying->remove();

    // The new object is given its place as an offset from the middle of the screen. With the
    // middle at (640, 360), a landing at (800, 500) becomes (160, 140).
    const Vec2 offset = landing - screen::center;
    Ostacolo* sweet = ostacoli::spawnObject({{"tipo", "arredo"},
                                             {"sprite", "dolcetti"},
                                             {"pickable", true},
                                             {"nonInventario", true},
                                             {"x", offset.x},
                                             {"y", offset.y}},
                                            0);
    sweet->play(look);
    // `look` is copied into the handler, which may run long after this step.
    sweet->onRaccogli3 = [look] { countSweet(look); };
    co_await util::makeTimer(kSweetLifetime);
    co_await transition(sweet->node(), {.alpha = 0});
    sweet->isRotto = true;
    sweet->remove();
}

void hit(Ostacolo& pinata) {
    playVariantAt("tamb", 3, 0.5, pinata);
    // A second hit may come while the last tint is still running. Stopping it and going back to
    // white gives the new one a clean start; otherwise two transitions would work on the same
    // fill.
    forEachShape(pinata.node(), [](Shape& shape) { transitions::cancelFill(&shape); });
    setFillColor(pinata.node(), kWhite);
    colorTransition(pinata.node(), {.g = 0, .b = 0, .time = 1s, .easing = Easing::continuousLoop});
    // The five are started without waiting for one another, so they fly at the same time, each
    // with its own look and landing place.
    for (int i = 0; i < kSweetsPerHit; ++i) spillSweet(pinata.position());
}

}  // namespace

void makePinata(Ostacolo& pinata) {
    if (!pinata.def.flag("pignatta")) return;
    pinata.colpibile = true;
    pinata.colpisci = [&pinata](const Hit& blow) {
        // A blow without force spills nothing. Nothing here counts the hits, so there is no limit
        // to them.
        if (blow.forza != 0) hit(pinata);
    };
    // The offset is read now and kept in the timer, so a later change to the entry does not move
    // the light.
    util::makeTimer(100ms, [&pinata, offset = pinata.def.offset()] {
        pinata.luce =
            lights::creaLuce({.x = offset.x, .y = offset.y - kLightHeight, .color = {1, 1, 0}, .scale = 5});
    });

    pinata.node()->setScale(2);
    transition(pinata.node(),
               {.yScale = 1.9, .time = 2400ms, .easing = Easing::continuousLoop, .iterations = kForever});
    forEachShape(pinata.node(), [](Shape& shape) {
        // The fourth corner goes from 40 to 0 while the first goes from 0 to -40, with the same
        // time and easing. Both therefore shift by the same amount and the edge between them keeps
        // its length as it sways. The vertical scaling above has the same period and stays in
        // step.
        shape.path.x4 = kSway;
        transitionCorners(&shape, {.x1 = -kSway,
                                   .x4 = 0,
                                   .time = 2400ms,
                                   .easing = Easing::continuousLoop,
                                   .iterations = kForever});
    });
}

}  // namespace mirefall::features
