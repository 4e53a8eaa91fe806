// The zombies that are crawling with pests, and shed them as they hunt.
#include "base/util/timers.h"
#include "figures/zombie/classes.h"
#include "media/effects/effect.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "platform/core/random.h"
#include "platform/time/transition.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::personaggi {
namespace {

// A repeating timer gives the nest a chance to shed every ten seconds, taken only while it is
// active, near, walking and able to reach the hero. shed then heaves the body, has the level spawn
// a brood beside it and starts hatch for the newborns. Both are coroutines that are started and
// not awaited, so the timer callback returns at once.
constexpr Millis kBroodPeriod = 10s;
constexpr double kMouthHeight = 30;

/// The `rank`th of a brood, from 1, tumbles out and is harmless until it has grown.
Task hatch(Enemy& pest, int rank, double throwDirection) {
    // Sensor and inactive until the growth below has finished, so a half-grown pest neither blocks
    // nor hunts.
    pest.body().setSensor(true);
    pest.isAttivo = false;
    pest.feedbackAttivazione = true;
    pest.node()->translate(20 * pest.node()->xScale, -kMouthHeight);
    // The rank fans the brood out: the first lands 15 units along and 5 up or down, the third 45
    // along and 15 up or down. Growing takes 1600 ms for the first and 1800 ms for the third.
    transition(pest.node(), {.x = pest.x() + rank * 15 * throwDirection,
                             .y = pest.y() + kMouthHeight + rank * 5 * randomSign(),
                             .time = 200ms});

    Sprite* layer = pest.sprite()->strato1();
    layer->setScale(0.1);
    co_await transition(layer, {.scale = 1, .time = 1500ms + 100ms * rank});
    pest.body().setSensor(false);
    pest.isAttivo = true;
}

// The name is taken by value because it is used after the first suspension.
Task shed(Zombie& nest, std::string pest) {
    soundMng::effetto("sparaBlatte").play(0.5);
    nest.blood->playEffect();
    const double heave = 50 * nest.node()->xScale;
    co_await transitionCorners(nest.sprite()->strato1(),
                               {.x1 = heave, .x4 = heave, .time = 250ms, .easing = Easing::continuousLoop});
    nest.blood->playEffect();

    const Record place{{"x", nest.x()}, {"y", nest.y()}};
    const Record options{{"tipoZ", pest}, {"puntoZ", place}, {"nonLanciare", true}};
    const std::vector<Enemy*> brood = level().generaZombie(options);
    if (brood.size() <= 1) co_return;
    int rank = 0;
    // Not awaited, so the whole brood grows at the same time.
    for (Enemy* newborn : brood) hatch(*newborn, ++rank, nest.node()->xScale);
}

}  // namespace

void makeNest(Zombie& nest, std::string_view pest) {
    const auto considerShedding = [&nest, pest = std::string(pest)](TimerEvent tick) {
        // The timer repeats forever, so the first tick after the nest's death has to cancel it.
        if (nest.morto) return tick.source.cancel();
        if (nest.isAttivo && nest.isOggettoVicino && !util::isPausedOrCongelato() && nest.isPlaying("walk") &&
            isAccessibile(nest, hero().worldPosition()))
            shed(nest, pest);
    };
    util::makeTimer(kBroodPeriod, considerShedding, kForever);
}

}  // namespace mirefall::personaggi
