/*
 * Drives the events button from the latest record the server sent and the app clock. start asks
 * for a record and sets a one-second timer; a tick with a record works out the countdown from the
 * time since it arrived, repaints the button and its label, and asks again once the countdown has
 * run out. The State inside the Menu carries the record, the request flags and the button between
 * these steps. buildButton must come before start, since the ticks use the button and label
 * without a null check.
 */
#include "menu/timedEvents.h"

#include <cmath>

#include "base/base.h"
#include "base/server/tambAPI.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "ui/ui.h"

namespace mirefall::timedEvents {
namespace {

constexpr int kEventsText = 4, kStartsText = 65, kEndsText = 66, kDaysText = 67;
constexpr Millis kUpdateEvery = 1000ms, kLeastBetweenRequests = 5000ms;
constexpr double kDay = 86400, kHour = 3600, kMinute = 60;
constexpr double kLabelSize = 12, kLabelWidth = 200, kLabelHeight = 40;

double elapsedSeconds(const State& events) {
    return std::chrono::duration<double>(now() - events.ricevutoAt).count();
}

void richiediEvento(Menu& menu) {
    State& events = menu.eventi;
    // The timer and the resume listener can both ask; whichever comes second finds the flag set
    // and leaves.
    if (events.isInFlight) return;
    events.isInFlight = true;
    events.lastRequest = now();
    // With no answer nothing calls back, and the request stays in flight for the rest of the visit.
    tambAPI::getProsismoEvento(events.lifetime.guard([&events](const std::optional<tambAPI::Evento>& record) {
        // Dropped before the record is looked at, so an empty answer also lets a later tick ask
        // again. The previous record then stays in use.
        events.isInFlight = false;
        if (!record) return;
        events.record = record;
        events.ricevutoAt = now();
    }));
}

void light(State& events, const std::string& name) {
    if (events.isLit) return;
    MenuButton* button = events.button.get();
    abilitaBottone(button);
    bottoneGiallo(button);
    button->setText(name);
    events.isLit = true;
}

/// Waiting: red, glinting, and named for all events.
void wait(State& events) {
    MenuButton* button = events.button.get();
    // exchange tells whether the button was lit, so it is switched off just on the change from lit
    // to waiting.
    if (std::exchange(events.isLit, false)) disabilitaBottone(button);
    button->setText(kEventsText);
    abilitaBottone(button);
}

void serveLink(Menu& menu) {
    std::string& link = util::state().pendingDeepLink;
    // While another screen loads, the link waits for the next second.
    if (link != kLink || menu.eventi.button->disabled() || isLoading()) return;
    // Cleared before opening, so the next tick does not open the popup a second time.
    link.clear();
    openPopup(menu);
}

void aggiornaIsEvento(Menu& menu) {
    State& events = menu.eventi;
    const tambAPI::Evento& record = *events.record;
    util::State& mode = util::state();
    mode.evento = util::eventoId(record.descrizione);
    mode.descrizioneEvento = txtMng::getStory(mode.evento);

    const Countdown left = countdownOf(record, elapsedSeconds(events));
    events.isRunning = left.isRunning;
    const bool isLit = left.isRunning && menu.news.eventiCheck;
    // The first visit after the tutorial keeps the button off.
    if (!util::state().goToConfigura) isLit ? light(events, mode.descrizioneEvento) : wait(events);
    const std::string text = txtMng::getStory(isLit ? kEndsText : kStartsText, mode.descrizioneEvento);
    serveLink(menu);
    if (left.hasEnded) {
        events.countdown.clear();
        events.label->setText(std::string());
        return;
    }
    events.countdown = text + formatCountdown(left.seconds);
    events.label->setText(events.countdown);
    if (events.onUpdate) events.onUpdate(events.countdown);
}

// Unlike countdownOf, this sets no lower bound: an active record with 100 s to its end gives 0
// after 100 s and -20 after 120 s, and both count as over.
bool isCountdownOver(const State& events) {
    const tambAPI::Evento& record = *events.record;
    const double elapsed = elapsedSeconds(events);
    return (record.isAttivo ? record.secondi_a_fine : record.secondi_a_inizio) - elapsed <= 0;
}

void everySecond(Menu& menu) {
    State& events = menu.eventi;
    if (!events.record) return;
    aggiornaIsEvento(menu);
    // The next answer may bring a record that is over as well; the 5 s since the last request keep
    // the menu from asking on each tick.
    if (isCountdownOver(events) && now() - events.lastRequest > kLeastBetweenRequests) richiediEvento(menu);
}

/// The server's switch, the developer's flag or the simulator.
bool areEventsOn() {
    util::State& mode = util::state();
    // The result is stored, so once one of the three has switched the events on, later calls find
    // them on.
    mode.EVENTI_ON = mode.EVENTI_ON || gameProgress::settings().isTamb || device::info().isSimulator;
    return mode.EVENTI_ON;
}

}  // namespace

// The record's seconds count from its arrival, so the time since then is taken off. An active
// record with 100 s to its end is running with 60 s left after 40 s; after 120 s it is no longer
// running, hasEnded is set, and seconds comes from the start time instead, held at 0 or above.
Countdown countdownOf(const tambAPI::Evento& record, double elapsedSeconds) {
    const double toEnd = record.secondi_a_fine - elapsedSeconds;
    const double toStart = record.secondi_a_inizio - elapsedSeconds;
    const bool isRunning = record.isAttivo && toEnd > 0;
    return {isRunning, record.isAttivo && !isRunning, std::max(isRunning ? toEnd : toStart, 0.0)};
}

std::string formatCountdown(double seconds) {
    const auto whole = [](double value) { return static_cast<long long>(std::floor(value)); };
    // Days round down, so 172799 s, one second short of two days, shows 1. Below a day the
    // remainders cut out the parts: 3725 s gives 1 hour, 125 / 60 = 2 minutes and 5 seconds, with
    // no leading zeros.
    if (seconds >= kDay) return concat(":\n", whole(seconds / kDay), ' ', txtMng::getStory(kDaysText));
    return concat(": ", whole(std::fmod(seconds, kDay) / kHour), ':',
                  whole(std::fmod(seconds, kHour) / kMinute), ':', whole(std::fmod(seconds, kMinute)));
}

void buildButton(Menu& menu, double x, double y) {
    State& events = menu.eventi;
    events.button = createCoolButtonMenu(
        kEventsText, [&menu] { openPopup(menu); }, x, y, menu.grpGUI);
    disabilitaBottone(events.button);
    events.label = createOutlinedText(events.button, std::string(), 0, MenuButton::kHeight / 2, kLabelSize,
                                      kLabelWidth, kLabelHeight, Align::left);
    events.label->setFillColor(Color::grey(0.875));
}

void start(Menu& menu) {
    State& events = menu.eventi;
    if (!areEventsOn() || menu.firstGame) return;
    events.resumeListener =
        device::events().resumed.add(events.lifetime.guard([&menu] { richiediEvento(menu); }));
    richiediEvento(menu);
    events.updates = util::makeTimer(
        kUpdateEvery, [&menu] { everySecond(menu); }, kForever);
}

void stop(Menu& menu) {
    State& events = menu.eventi;
    // 0 stands for no listener; storing it here makes a repeated stop skip the removal.
    if (events.resumeListener) device::events().resumed.remove(std::exchange(events.resumeListener, 0));
    events.lifetime.end();
    events.onUpdate = {};
}

}  // namespace mirefall::timedEvents
