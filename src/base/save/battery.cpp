/*
 * Adds battery charges from the time elapsed since `lastBat`, looked at by a frame listener. That
 * clock is part of the progress and suspending leaves it alone, so time without the listener
 * counts too. Starting sets a missing clock, saves, and adds the listener, whose nonzero id marks
 * the recharge as running.
 */
#include "base/save/battery.h"

#include "base/save/gameProgress.h"
#include "platform/core/runState.h"

namespace mirefall {
namespace {

constexpr int kFramesBetweenLooks = 21;

struct Recharge {
    ListenerId listener = 0;
    int frames = 0;
};

void rechargeFrame() {
    Progress& progress = gameProgress::progress();
    const std::int64_t time = unixTime();
    // While it is full the clock keeps restarting. The server's copy may come without a clock.
    if (progress.bat >= progress.batSlots || !progress.lastBat) {
        progress.lastBat = time;
        return;
    }
    int& frames = runState<Recharge>().frames;
    if (++frames < kFramesBetweenLooks) return;
    frames = 0;

    const std::int64_t elapsed = time - *progress.lastBat;
    gameProgress::tmp().prossimaBatteria = static_cast<int>(
        std::clamp<std::int64_t>(util::tempoRicaricaBatteria - elapsed, 0, std::numeric_limits<int>::max()));
    const std::int64_t gained = elapsed / util::tempoRicaricaBatteria;
    if (gained <= 0) return;
    progress.bat = static_cast<int>(std::min<std::int64_t>(progress.batSlots, progress.bat + gained));
    // The remainder is carried over. With a period of 100 and 250 elapsed, two charges are gained
    // and the clock is set 50 back, so the next one needs only 50 more.
    progress.lastBat = time - elapsed % util::tempoRicaricaBatteria;
    gameProgress::save(true);
}

}  // namespace

void avviaAutoRicarica() {
    Recharge& recharge = runState<Recharge>();
    if (recharge.listener) return;
    if (!gameProgress::progress().lastBat) gameProgress::progress().lastBat = unixTime();
    gameProgress::save(true);
    recharge = {.listener = frameEvents().enterFrame.add(rechargeFrame)};
}

void sospendiAutoRicarica() {
    frameEvents().enterFrame.remove(std::exchange(runState<Recharge>().listener, 0));
}

}  // namespace mirefall
