// Random play: seeded random touches, keys, typing, suspends and resumes, over each of the menu's
// overlays and every level in turn. The sanitizers find crashes and leaks; this finds unhandled errors,
// missing resources and hangs. See docs/pilot.md.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "pilot/pilot.h"

namespace mirefall {

struct WanderReport {
    std::int64_t frames = 0;
    int levels = 0;    ///< Levels entered by the tour.
    int overlays = 0;  ///< Menu overlays opened by the tour.
    int suspends = 0;
    int restarts = 0;
    double slowestFrameMs = 0;
    std::string slowestFrame;  ///< Where it was.
};

/// Longer than any frame takes, even building a level under the sanitizers on a busy machine.
inline constexpr std::chrono::seconds kLongestFrame{30};

/// Plays exactly `frames` frames. Throws `PilotFailure`, naming the frame, the place and the last action.
/// A frame that runs for longer than `longestFrame` ends the process with status 1.
WanderReport wander(Pilot& pilot, std::int64_t frames, std::chrono::seconds longestFrame = kLongestFrame);

}  // namespace mirefall
