#include "platform/time/timer.h"

#include "platform/core/guard.h"
#include "platform/core/runState.h"
#include "platform/time/scheduled.h"

namespace mirefall {

struct TimerState : Scheduled {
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

Schedule<TimerState>& schedule() {
    return runState<Schedule<TimerState>>();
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
    schedule().sweep();
    std::vector<TimerState*> due;
    schedule().forEach([&](TimerState& timer) {
        if (timer.isRunning() && timer.overdue() > -kRoundingSlack) due.push_back(&timer);
    });
    // Rounded, so that timers due at the same moment run in the order they were started.
    std::ranges::stable_sort(due, std::greater{}, [](const TimerState* timer) {
        return std::round(timer->overdue() / kRoundingSlack);
    });
    for (TimerState* timer : due)
        if (timer->isRunning()) timer->run();
}

}  // namespace mirefall
