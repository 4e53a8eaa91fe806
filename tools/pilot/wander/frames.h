// The frames of random play: a fixed budget, a drawing now and then, and the checks that catch a hang.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "pilot/pilot.h"
#include "pilot/wander/wander.h"
#include "pilot/wander/watchdog.h"

namespace mirefall {

/// Thrown by `Frames::step` once the budget is spent.
struct OutOfFrames {};

class Frames {
public:
    /// One frame in so many is drawn as well, so that drawing is played too.
    static constexpr int kDrawEvery = 15;

    /// Watches every step of the pilot while it lasts, also those that its other commands run.
    Frames(Pilot& pilot, std::int64_t budget, std::chrono::seconds longestFrame, WanderReport& report);
    ~Frames();
    Frames(const Frames&) = delete;
    Frames& operator=(const Frames&) = delete;

    void step(int count = 1);
    /// Steps until `condition` holds; not holding after `Pilot::kPatienceFrames` is a hang.
    void until(std::string_view what, const Hook<bool()>& condition);
    /// Each runs one frame after the event.
    void touch(TouchPhase phase, int finger, Vec2 position);
    void tap(Vec2 position);
    void key(std::string_view name, KeyPhase phase);

    Pilot& pilot() { return pilot_; }

    /// Where the play is and what it last did, for the report of a failure.
    std::string place, action;
    std::string whereabouts() const;

private:
    void beforeStep();
    /// Draws now and then, and checks that the step moved the clock on.
    void afterStep();

    Pilot& pilot_;
    const std::int64_t budget_;
    WanderReport& report_;
    Watchdog watchdog_;
    std::int64_t clockBefore_ = 0;
    std::chrono::steady_clock::time_point stepStart_;
};

}  // namespace mirefall
