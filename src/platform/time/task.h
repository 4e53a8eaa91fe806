// Coroutines: `Task` for a sequence of waits and moves, `Routine` for work its owner resumes by hand.
// Never make a capturing lambda a coroutine, and take parameters by value.
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>

#include "platform/core/hook.h"
#include "platform/core/ref.h"

namespace mirefall {

class Outcome;

/// Starts at once and looks after itself. It may `co_await` a `Timer`, a `Transition`, an `Until` or
/// another `Task`. When what it waits on is cancelled it ends there, and so does a task waiting on it.
class Task {
public:
    struct promise_type {
        promise_type();
        ~promise_type();
        Task get_return_object() { return Task(outcome); }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() { hasReturned = true; }
        void unhandled_exception();

        Ref<Outcome> outcome;
        bool hasReturned = false;
    };

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}

private:
    explicit Task(Ref<Outcome> outcome) : outcome_(std::move(outcome)) {}

    Ref<Outcome> outcome_;
};

/// Waits for a callback: `co_await Until([&](Action done) { hero->play("die", done); });`. Build it in a
/// statement of its own when the lambda captures anything but references and plain pointers. The task ends
/// when the last copy of `done` is dropped without having been called; later calls do nothing.
class Until {
public:
    explicit Until(Hook<void(Action done)> start) : start_(std::move(start)) {}

    bool await_ready() const { return false; }
    bool await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}

private:
    Hook<void(Action)> start_;
};

/// Starts suspended and runs up to its next `co_await Routine::yield` on each `resume`. It may `co_await`
/// another routine, whose yields are then its own. Destroying the handle ends it, also from inside.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// Frames are kept for the next routine of their size (see platform/core/blocks.h).
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Handle inner;  ///< The routine that this one waits on.
        std::exception_ptr error;
        bool isRunning = false, isAbandoned = false;
    };
    static constexpr std::suspend_always yield{};

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine();

    /// An exception that leaves the routine is logged with "ERROR:" and finishes it.
    void resume();
    /// True when empty or finished.
    bool done() const { return !handle_ || (!handle_.promise().isRunning && handle_.done()); }

    bool await_ready() const { return done(); }
    void await_suspend(Handle outer) const { outer.promise().inner = handle_; }
    void await_resume() const;

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace mirefall
