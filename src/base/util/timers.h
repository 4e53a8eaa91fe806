// Registered timers: those that pausing a level holds and that leaving a scene cancels.
#pragma once

#include "platform/time/timer.h"

namespace mirefall::util {

/// Calls `fun` every `time`, `count` times or `kForever`. `co_await makeTimer(300ms)` waits.
Timer makeTimer(Millis time, TimerCallback fun = {}, int count = 1);
/// Harmless on an empty or finished timer.
inline void stopTimer(Timer timer) {
    timer.cancel();
}
void stopAllTimers();
/// Holds the registered timers that exist; later ones run.
void pauseTimers();
void resumeTimers();
/// Cancels every timer, registered or not, and resets the buttons' cool-down, whose timer is among them.
void timersBrutalStop();

}  // namespace mirefall::util
