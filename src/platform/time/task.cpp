#include "platform/time/task.h"

#include "platform/core/blocks.h"
#include "platform/core/guard.h"
#include "platform/core/log.h"
#include "platform/time/outcome.h"

namespace mirefall {

void Outcome::complete(const Action& first) {
    if (!isPending()) return;
    phase_ = Phase::completed;
    first();
    if (const auto waiters = std::move(waiters_))
        for (const auto waiting : *waiters) waiting.resume();
}

void Outcome::cancel() {
    if (!isPending()) return;
    phase_ = Phase::cancelled;
    if (const auto waiters = std::move(waiters_))
        for (const auto waiting : *waiters) waiting.destroy();
}

void Outcome::addWaiter(std::coroutine_handle<> waiting) {
    if (isPending()) {
        if (!waiters_) waiters_ = std::make_unique<std::vector<std::coroutine_handle<>>>();
        waiters_->push_back(waiting);
    } else {
        waiting.destroy();
    }
}

Task::promise_type::promise_type() : outcome(makeRef<Outcome>()) {}

// The promise goes after the task's locals, so whoever waits sees them gone, as after a plain call.
Task::promise_type::~promise_type() {
    if (hasReturned)
        outcome->complete();
    else
        outcome->cancel();
}

void Task::promise_type::unhandled_exception() {
    reportCurrentException("a task");
}

bool Task::await_ready() const {
    return outcome_->isCompleted();
}

void Task::await_suspend(std::coroutine_handle<> waiting) {
    outcome_->addWaiter(waiting);
}

bool Until::await_suspend(std::coroutine_handle<> waiting) {
    // Only the copies of `done` keep the outcome, so dropping the last one ends the task.
    const auto outcome = makeRef<Outcome>();
    start_([outcome] { outcome->complete(); });
    if (outcome->isCompleted()) return false;
    outcome->addWaiter(waiting);
    return true;
}

// Routines are short and many: a crowd's thinking starts and ends thousands of them a second. A frame starts
// on a cache line, so that asking whether a routine is done, which every zombie's thought does on every
// frame, reads one line of it and not two.
constexpr std::align_val_t kFrameAlignment{blocks::kMostAligned};

void* Routine::promise_type::operator new(std::size_t size) {
    return blocks::take(size, kFrameAlignment);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    blocks::give(frame, size, kFrameAlignment);
}

Routine::~Routine() {
    if (!handle_) return;
    if (handle_.promise().isRunning)
        handle_.promise().isAbandoned = true;
    else
        handle_.destroy();
}

void Routine::resume() {
    if (done() || handle_.promise().isRunning) return;
    const Handle root = handle_;  // `this` may be gone once the routine runs.
    promise_type& promise = root.promise();
    promise.isRunning = true;
    for (bool hasYielded = false; !hasYielded && !root.done() && !promise.isAbandoned;) {
        Handle innermost = root;
        while (innermost.promise().inner && !innermost.promise().inner.done())
            innermost = innermost.promise().inner;
        innermost.promise().inner = nullptr;
        innermost.resume();
        hasYielded = !innermost.done() && !innermost.promise().inner;
    }
    promise.isRunning = false;

    const std::exception_ptr error = std::exchange(promise.error, nullptr);
    if (promise.isAbandoned) root.destroy();
    try {
        if (error) std::rethrow_exception(error);
    } catch (...) {
        print("ERROR: ", describeCurrentException());
    }
}

void Routine::await_resume() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

}  // namespace mirefall
