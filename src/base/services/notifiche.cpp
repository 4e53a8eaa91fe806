/*
 * Keeps the device's scheduled reminders in step with the saved switch. Both a set-up and a
 * cancellation go through `cancelAll`, which wipes what is scheduled and raises a counter kept in
 * the run state. A set-up then schedules the fixed reminders at once and asks the server for the
 * next event, whose reminder can only follow when the answer arrives. That answer compares the
 * counter with the value it saw when asking, and schedules nothing if the two differ.
 */
#include "base/services/notifiche.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "base/save/gameProgress.h"
#include "base/server/tambAPI.h"
#include "base/text/txtMng.h"
#include "platform/core/log.h"
#include "platform/core/runState.h"
#include "platform/system/device.h"

namespace mirefall::notifiche {
namespace {

constexpr std::int64_t kDay = 86400;
/// Further ahead than any event is announced; a start beyond it is a bad answer.
constexpr double kLatestEventStart = 3650.0 * kDay;

struct Slot {
    std::string_view name;
    int text;
    std::int64_t inSeconds;
};

// Day 1 uses text 451 and day 8 text 458, so the texts run right up to 459, the first account
// warning. A ninth day would show that warning's text.
constexpr int kComeBackDays = 8, kFirstComeBackText = 451;
constexpr Slot kAccountWarnings[] = {
    {"notifica_cancellazione_account_1", 459, 30 * kDay},
    {"notifica_cancellazione_account_2", 460, 80 * kDay},
};
constexpr std::string_view kEventSlot = "notifica_eventi";
constexpr int kEventText = 450;

struct Reminders {
    bool isLoaded = false;  ///< The service, loaded by the first set-up of a run.
    int setUp = 0;          ///< Counts set-ups and cancellations, so that a late answer knows it is stale.
};

Reminders& reminders() {
    return runState<Reminders>();
}

void schedule(std::string_view slot, int text, std::int64_t inSeconds) {
    device::scheduleNotification({.inSeconds = inSeconds,
                                  .text = txtMng::getStory(text),
                                  .data = concat(R"({"slot":")", slot, R"("})")});
    gameProgress::saveSettings();
}

// Marks the service as loaded, which is what lets a later `cancella` act. Raising the counter here
// makes every pending event answer stale, whether or not a new set-up follows.
void cancelAll() {
    Reminders& state = reminders();
    state.isLoaded = true;
    ++state.setUp;
    device::cancelNotifications();
}

void setUp(bool withAccount) {
    cancelAll();
    for (int day = 1; day <= kComeBackDays; ++day)
        schedule(concat("notifica_torna_", day), kFirstComeBackText + day - 1, day * kDay);
    if (withAccount)
        for (const Slot& warning : kAccountWarnings) schedule(warning.name, warning.text, warning.inSeconds);
    // Comes after `cancelAll` has raised the counter, so the request carries the new value. Asked
    // earlier, its own answer would be dropped as stale.
    eventi();
}

}  // namespace

void init() {
    if (!gameProgress::settings().notifiche) return print("notifiche: off, nothing scheduled");
    setUp(!gameProgress::settings().chiaveAPI.empty());
}

void cancella() {
    if (!reminders().isLoaded) return print("notifiche: nothing to cancel in this run");
    cancelAll();
}

void eventi() {
    // Copied into the callback by value: if it is 1 here and a cancellation makes it 2 before the
    // answer comes, the answer is ignored.
    const int asked = reminders().setUp;
    tambAPI::getProsismoEvento([asked](const std::optional<tambAPI::Evento>& evento) {
        if (!evento) return;
        if (!gameProgress::settings().notifiche || asked != reminders().setUp)
            return print("notifiche: the next event came after the reminders changed");
        // An event that has already begun gets no reminder.
        const double start = evento->secondi_a_inizio;
        // Written as a negation so that a NaN is turned away together with zero and negative
        // starts.
        if (!(start > 0)) return;
        if (start > kLatestEventStart)
            return print("Bad answer to getProsismoEvento: an event starts in ", start, " s");
        // Rounding up keeps the reminder from firing before the start and makes the delay at least
        // one second: 0.2 becomes 1. The limit tested above keeps the cast within range.
        schedule(kEventSlot, kEventText, static_cast<std::int64_t>(std::ceil(start)));
    });
}

void cancellaAccount() {
    if (gameProgress::settings().notifiche)
        setUp(false);
    else
        cancelAll();
}

}  // namespace mirefall::notifiche
