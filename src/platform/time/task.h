// Coroutines: `Task` for a sequence of waits and moves, `Routine` for work its owner resumes by hand.
// Never make a capturing lambda a coroutine, and take parameters by value.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace mirefall {

/// Starts at once and looks after itself. It may `co_await` a `Timer`, a `Transition`, an `Until` or
/// another `Task`. When what it waits on is cancelled it ends there, and so does a task waiting on it.
class Task {
public:
    struct promise_type;
    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}
};

/// Waits for a callback: `co_await Until([&](Action done) { hero->play("die", done); });`. Build it in a
/// statement of its own when the lambda captures anything but references and plain pointers. The task ends
/// when the last copy of `done` is dropped without having been called; later calls do nothing.
class Until;

/// Starts suspended and runs up to its next `co_await Routine::yield` on each `resume`. It may `co_await`
/// another routine, whose yields are then its own. Destroying the handle ends it, also from inside.
class Routine {
public:
    struct promise_type;
    static constexpr std::suspend_always yield{};

    Routine() = default;
    /// An exception that leaves the routine is logged with "ERROR:" and finishes it.
    void resume();
    /// True when empty or finished.
    bool done() const;
};

}  // namespace mirefall
