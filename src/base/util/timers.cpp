#include "base/util/timers.h"

#include "base/util/state.h"

namespace mirefall::util {
namespace {

constexpr std::size_t kFirstSweepSize = 64;

struct Registry {
    struct Entry {
        Timer timer;
        bool pausato = false;  ///< Held by `pauseTimers`, as opposed to by its owner.
    };
    std::vector<Entry> entries;
    std::size_t sweepSize = kFirstSweepSize;

    /// Finished timers are harmless, so they are only swept out when the list has doubled.
    void add(const Timer& timer) {
        if (entries.size() >= sweepSize) {
            std::erase_if(entries, [](const Entry& entry) { return !entry.timer.isActive(); });
            sweepSize = std::max(kFirstSweepSize, 2 * entries.size());
        }
        entries.push_back({timer});
    }
};

}  // namespace

Timer makeTimer(Millis time, TimerCallback fun, int count) {
    const Timer timer = timers::start(time, std::move(fun), count);
    runState<Registry>().add(timer);
    return timer;
}

void stopAllTimers() {
    // Cancelling ends coroutines, whose destructors may make timers of their own.
    for (Registry::Entry& entry : std::exchange(runState<Registry>().entries, {})) entry.timer.cancel();
}

void pauseTimers() {
    for (Registry::Entry& entry : runState<Registry>().entries) {
        if (!entry.timer.isActive() || entry.timer.isPaused()) continue;
        entry.timer.pause();
        entry.pausato = true;
    }
}

void resumeTimers() {
    for (Registry::Entry& entry : runState<Registry>().entries)
        if (std::exchange(entry.pausato, false)) entry.timer.resume();
}

void timersBrutalStop() {
    timers::cancelAll();
    state().buttonsCooldown = false;
    if (state().divieto) state().divieto->isVisible = false;
}

}  // namespace mirefall::util
