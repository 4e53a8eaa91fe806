// A stopwatch on game time and the list that steps timers; transitions share its rounding slack.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/time/clock.h"
#include "platform/time/outcome.h"

namespace mirefall {

/// Frame times do not add up exactly; without this, 100 ms would now and then take seven frames.
inline constexpr Millis kRoundingSlack{1e-4};

class Scheduled : public Outcome {
public:
    /// Time since it began or was restarted, pauses left out.
    Millis elapsed() const { return pausedAt_.value_or(now()) - start_; }
    void restart() { start_ = now(); }

    bool isPaused() const { return isPending() && pausedAt_; }
    bool isRunning() const { return isPending() && !pausedAt_; }
    void pause() { pausedAt_ = pausedAt_.value_or(now()); }
    void resume() {
        if (pausedAt_) start_ += now() - *pausedAt_;
        pausedAt_.reset();
    }

    /// Cancels it unless it has completed, and lets go of what its callbacks hold.
    void stop() {
        const Ref<Scheduled> held(this);
        cancel();
        dropCallbacks();
    }

protected:
    virtual void dropCallbacks() = 0;

private:
    Millis start_ = now();
    std::optional<Millis> pausedAt_;
};

/// Oldest first. Entries leave only in `sweep`, so a walk by index survives whatever callbacks do.
template <class T>
class Schedule {
public:
    ~Schedule() {
        for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i]->stop();
    }

    void add(Ref<T> entry) { entries_.push_back(std::move(entry)); }
    void sweep() {
        std::erase_if(entries_, [](const Ref<T>& entry) { return !entry->isPending(); });
    }
    /// Visits the pending entries that exist now.
    template <class F>
    void forEach(F visit) {
        for (std::size_t i = 0, count = entries_.size(); i < count; ++i)
            if (entries_[i]->isPending()) visit(*entries_[i]);
    }

private:
    std::vector<Ref<T>> entries_;
};

}  // namespace mirefall
