// How a timer, a transition or a task ends, and the coroutines that wait to hear of it.
#pragma once

#include <coroutine>
#include <memory>
#include <vector>

#include "platform/core/hook.h"
#include "platform/core/ref.h"

namespace mirefall {

/// Owns the coroutines that wait on it: completing resumes them, cancelling or dying ends them.
class Outcome : public RefCounted {
public:
    ~Outcome() override { cancel(); }

    bool isPending() const { return phase_ == Phase::pending; }
    bool isCompleted() const { return phase_ == Phase::completed; }

    // The first of these two counts. The caller holds a handle, since a waiter may drop every other.
    /// `first` runs before the waiters, when it is already too late to cancel.
    void complete(const Action& first = {});
    void cancel();

    /// Ends `waiting` at once when this is cancelled already.
    void addWaiter(std::coroutine_handle<> waiting);

private:
    enum class Phase { pending, completed, cancelled };

    Phase phase_ = Phase::pending;
    /// Made for the first waiter: most outcomes never have one, and timers and transitions keep what their
    /// steps read in the line that this begins.
    std::unique_ptr<std::vector<std::coroutine_handle<>>> waiters_;
};

}  // namespace mirefall
