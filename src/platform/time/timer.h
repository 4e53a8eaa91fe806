// Timers on game time. A timer runs at most once a frame and never catches up.
#pragma once

#include <coroutine>
#include <type_traits>

#include "platform/core/hook.h"
#include "platform/core/ref.h"
#include "platform/core/types.h"
#include "platform/time/task.h"

namespace mirefall {

struct TimerState;

/// Names a timer without owning it. Everything is harmless on an empty or finished one.
class Timer {
public:
    Timer() = default;
    explicit Timer(TimerState* state);

    void cancel();
    void pause();
    void resume();
    /// Running or paused; still true during its last run.
    bool isActive() const;
    bool isPaused() const;

    /// `co_await` goes on after the last run.
    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}

private:
    Ref<TimerState> state_;
};

struct TimerEvent {
    int count;  ///< The number of this run, from 1.
    Timer source;
};

/// What a timer calls: a function that takes the `TimerEvent`, or one that takes nothing.
struct TimerCallback : Hook<void(TimerEvent)> {
    TimerCallback() = default;
    TimerCallback(std::nullptr_t) {}
    TimerCallback(Hook hook) : Hook(std::move(hook)) {}
    // Spelt out rather than inherited, which clang does not do for constrained templates.
    template <class F>
    requires(std::is_invocable_v<F&, TimerEvent> && !std::is_base_of_v<Hook, F>) TimerCallback(F function)
        : Hook(std::move(function)) {}
    template <class F>
    requires(std::is_invocable_v<F&> && !std::is_invocable_v<F&, TimerEvent>) TimerCallback(F function)
        : Hook([function = std::move(function)](TimerEvent) mutable { function(); }) {}
};

namespace timers {
/// Calls back every `delay`, `runs` times or `kForever`.
Timer start(Millis delay, TimerCallback callback = {}, int runs = 1);
/// These three reach the timers that exist; later ones run.
void cancelAll();
void pauseAll();
void resumeAll();

/// The run calls this once a frame.
void step();
}  // namespace timers

}  // namespace mirefall
