// Random play over the whole game, for finding what breaks it.
#include <chrono>
#include <nlohmann/json.hpp>

#include "pilot/commands/commands.h"
#include "pilot/commands/report.h"
#include "pilot/wander/wander.h"

namespace mirefall {
namespace {

// The argument is read before the clock starts and the clock is read again before the report is
// put together, so the seconds cover the wandering alone.
void wanderFor(Pilot& pilot, Arguments& arguments) {
    const int frames = arguments.count();
    const auto start = std::chrono::steady_clock::now();
    const WanderReport done = wander(pilot, frames);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The frame count is the one that wander returned, not the one asked for, so it is the figure
    // to set against the seconds.
    report(pilot, "WANDER",
           {{"frames", done.frames},
            {"seconds", seconds},
            {"levels", done.levels},
            {"overlays", done.overlays},
            {"suspends", done.suspends},
            {"restarts", done.restarts},
            {"slowestFrameMs", done.slowestFrameMs},
            {"slowestFrame", done.slowestFrame}});
}

}  // namespace

CommandTable wanderingCommands() {
    return {{"wander", wanderFor}};
}

}  // namespace mirefall
