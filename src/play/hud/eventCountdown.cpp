/*
 * Shows an event's remaining time, derived each frame from the battery rather than from a clock of
 * its own, so whatever holds up the battery's count holds up the countdown too. The setup also
 * builds the counter of sweets and starts the timer that tops up the zombies. The parts share the
 * level's `EventHud` state, whose `counter` stays empty in levels where the setup never ran.
 */
#include "play/hud/eventCountdown.h"

#include <cmath>
#include <cstdio>

#include "base/base.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"
#include "play/hud/torchBattery.h"
#include "ui/ui.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr int kLastMinute = 60;
/// The time from which the countdown turns from green to red, and over how long.
constexpr double kRedFrom = 150, kColourSpan = 120;
constexpr int kEnoughZombies = 20;
constexpr Millis kSupplyEvery = 3000ms;
/// Where the pinatas' sweets fly to.
constexpr Vec2 kCounterPlace{screen::maxX - 100, screen::minY + 70};
constexpr double kCountGap = 26, kCountSize = 24, kCountWidth = 80;
constexpr double kCountdownSize = 40, kCountdownTop = screen::minY + 6;
constexpr double kCountPulse = 1.1, kCountdownPulse = 1.05;

struct EventHud {
    Ref<Group> counter;
    Ref<OutlinedText> count, countdown;
    bool isLastMinute = false;
};

EventHud& eventHud() {
    return level().state<EventHud>();
}

/// The seconds left; they restart from the half minute of the unit that kills the hero.
int secondsLeft() {
    // With 9 units left and 12 seconds into the current one: 30 * 9 + 30 - 12 = 288. The extra 30
    // is the stretch played on an empty battery.
    return static_cast<int>(std::floor(kSecondsPerBatteryUnit * gameProgress::tmp().batteria +
                                       kSecondsPerBatteryUnit - secondsIntoBatteryUnit()));
}

// Runs every frame. The colour is a ramp held within 0 to 1: at 90 seconds red is (150 - 90) / 120
// = 0.5 and green is 90 / 120 = 0.75.
void showCountdown() {
    EventHud& parts = eventHud();
    const int seconds = secondsLeft();
    const int minutes = (seconds % 3600) / 60, shown = seconds % 60;
    if (!parts.isLastMinute && minutes == 0 && shown < kLastMinute) {
        // Set once, so that the sound, which loops for ever, is not started again on the next
        // frame.
        parts.isLastMinute = true;
        soundMng::effetto("pendolo").play(1, kForever);
    }
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, shown);
    parts.countdown->setText(std::string(text));
    // Green at five minutes, yellow-green round a minute and a half, red in the last half minute.
    parts.countdown->setFillColor({std::clamp((kRedFrom - seconds) / kColourSpan, 0.0, 1.0),
                                   std::clamp(seconds / kColourSpan, 0.0, 1.0), 0});
}

// With 20 or more zombies in the level's list this round is skipped; the timer itself keeps
// running.
void supplyZombies() {
    Level& scene = level();
    if (std::ssize(scene.zombies) < kEnoughZombies) scene.generaZombie(Record{});
}

}  // namespace

void setUpEventCountdown() {
    Level& scene = level();
    EventHud& parts = eventHud();
    parts.counter = newGroup(scene.GUI, kCounterPlace.x, kCounterPlace.y);
    createNewImage("lib/img/scenes/eventi/dolcetti2.png", 0, 0, parts.counter);
    parts.count = createOutlinedText(parts.counter, std::string("0"), -kCountGap - kCountWidth / 2,
                                     -kCountSize / 2, kCountSize, kCountWidth, 0, Align::right);
    scene.quantiDolci = 0;

    util::makeTimer(kSupplyEvery, supplyZombies, kForever);

    parts.countdown =
        createOutlinedText(scene.GUI, std::string(), screen::centerX, kCountdownTop, kCountdownSize);
    transition(
        parts.countdown,
        {.scale = kCountdownPulse, .time = 1000ms, .easing = Easing::continuousLoop, .iterations = kForever});
    scene.addFrameEntry(showCountdown);
}

void onDolcettoRaccolto() {
    Level& scene = level();
    // Counted before the test below, so a level without the counter still keeps the total.
    ++scene.quantiDolci;
    EventHud& parts = eventHud();
    if (!parts.counter) return;
    // A sweet picked up in mid-pulse would otherwise start the next pulse from an enlarged scale.
    // The text is read when the pulse ends, so it shows the total of that moment.
    transitions::cancel(parts.counter);
    parts.counter->setScale(1);
    transition(parts.counter, {.scale = kCountPulse, .time = 300ms, .easing = Easing::continuousLoop},
               [&scene, count = parts.count] { count->setText(std::to_string(scene.quantiDolci)); });
}

}  // namespace mirefall
