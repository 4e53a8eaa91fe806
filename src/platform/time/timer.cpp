#include "platform/time/timer.h"

#include "platform/core/guard.h"
#include "platform/core/runState.h"
#include "platform/time/scheduled.h"

namespace mirefall {

// A step looks at every timer to see whether it is due: what it reads lies in one cache line.
struct alignas(64) TimerState : Scheduled {
    Millis delay{};
    TimerCallback callback;
    int runs = 1, count = 0;

    Millis overdue() const { return elapsed() - delay; }

    void run() {
        restart();
        ++count;
        guarded("a timer", [this] { callback({count, Timer(this)}); });
        if (runs <= 0 || count < runs) return;
        complete();
        stop();
    }
    void dropCallbacks() override { callback = {}; }
};

namespace {

struct Timers {
    Schedule<TimerState> schedule;
    /// Those due in a step, with the moment each fell due; kept for the next step, so that a step allocates
    /// nothing.
    std::vector<std::pair<double, TimerState*>> due;
};

Schedule<TimerState>& schedule() {
    return runState<Timers>().schedule;
}

}  // namespace

Timer::Timer(TimerState* state) : state_(state) {}

void Timer::cancel() {
    if (state_) state_->stop();
}

void Timer::pause() {
    if (isActive()) state_->pause();
}

void Timer::resume() {
    if (isActive()) state_->resume();
}

bool Timer::isActive() const {
    return state_ && state_->isPending();
}

bool Timer::isPaused() const {
    return state_ && state_->isPaused();
}

bool Timer::await_ready() const {
    return !state_ || state_->isCompleted();
}

void Timer::await_suspend(std::coroutine_handle<> waiting) {
    state_->addWaiter(waiting);
}

Timer timers::start(Millis delay, TimerCallback callback, int runs) {
    const auto state = makeRef<TimerState>();
    state->delay = delay;
    state->callback = std::move(callback);
    state->runs = runs;
    schedule().add(state);
    return Timer(state);
}

void timers::cancelAll() {
    schedule().forEach([](TimerState& timer) { timer.stop(); });
}

void timers::pauseAll() {
    schedule().forEach([](TimerState& timer) { timer.pause(); });
}

void timers::resumeAll() {
    schedule().forEach([](TimerState& timer) { timer.resume(); });
}

void timers::step() {
    Timers& timers = runState<Timers>();
    timers.schedule.sweep();
    auto due = std::exchange(timers.due, {});
    due.clear();
    // Rounded, so that timers due at the same moment run in the order they were started.
    timers.schedule.forEach([&](TimerState& timer) {
        if (timer.isRunning() && timer.overdue() > -kRoundingSlack)
            due.emplace_back(std::round(timer.overdue() / kRoundingSlack), &timer);
    });
    // The most overdue first. A few fall due in a frame, so a stable insertion sort does, where a library's
    // stable sort would allocate a buffer.
    for (std::size_t i = 1; i < due.size(); ++i)
        for (std::size_t j = i; j > 0 && due[j - 1].first < due[j].first; --j) std::swap(due[j - 1], due[j]);
    for (const auto& [moment, timer] : due)
        if (timer->isRunning()) timer->run();
    timers.due = std::move(due);
}

}  // namespace mirefall
