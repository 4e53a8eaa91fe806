// Game time and the calendar. Both come from here so that a run can be replayed.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "platform/core/hook.h"
#include "platform/core/types.h"

namespace mirefall {

/// Steps run so far.
std::int64_t frameCount();
/// Game time since the run began.
Millis now();
/// The run calls this at the start of each frame.
void advanceClock();

/// Seconds since 1970: the machine's clock, or `RunOptions::date` advanced by game time.
std::int64_t unixTime();
std::tm localDate(std::int64_t time = unixTime());
std::tm utcDate(std::int64_t time = unixTime());
/// The local date in a `strftime` format.
std::string formatDate(const char* format, std::int64_t time = unixTime());

struct FrameEvents {
    Signal<void()> enterFrame;  ///< After timers, transitions and sprites; before physics.
    Signal<void()> lateUpdate;  ///< After physics; before drawing.
};
FrameEvents& frameEvents();

}  // namespace mirefall
