// What the pilot tells about the game: pictures, state and timings.
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "pilot/commands/commands.h"
#include "pilot/commands/report.h"
#include "pilot/gameState.h"
#include "pilot/measurement.h"
#include "platform/core/log.h"
#include "platform/display/capture.h"
#include "platform/display/screen.h"
#include "world/level.h"

namespace mirefall {

using nlohmann::json;

void report(Pilot& pilot, std::string_view heading, const json& value) {
    // Indent -1 keeps the JSON on one line, which readers rely on. Invalid UTF-8 is replaced,
    // where the default would throw, and `std::endl` flushes so that a waiting reader gets the
    // line at once.
    pilot.out() << heading << ' ' << value.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
}

namespace {

void shot(Pilot&, Arguments& arguments) {
    // Takes all that is left, so the path may contain blanks.
    const std::filesystem::path file = arguments.rest();
    if (!readScreen().save(file)) throw PilotFailure(concat(file, " cannot be written"));
}

void state(Pilot& pilot, Arguments&) {
    report(pilot, "STATE", gameState());
}

/// From now on, the hero's place every tenth frame, one "x y" a line, for the level map.
void route(Pilot& pilot, Arguments& arguments) {
    constexpr int kEvery = 10;
    // Shared with the callback below, which keeps the file open after this command has returned.
    const auto file = std::make_shared<std::ofstream>(arguments.rest());
    if (!*file) throw PilotFailure("the route's file cannot be written");
    pilot.watchSteps({}, [file, frame = 0]() mutable {
        const Level* scene = currentLevel();
        // The counter goes up before the other tests, so frames without a level or hero count too:
        // places are written at frames 10, 20, 30 and so on, with gaps where there is no hero.
        if (++frame % kEvery != 0 || !scene || !scene->ch) return;
        // Written as an offset from the middle of the screen, the form in which `walk` takes its
        // point.
        const Vec2 at = scene->ch->worldPosition();
        *file << at.x - screen::centerX << ' ' << at.y - screen::centerY << std::endl;
    });
}

void measureFrames(Pilot& pilot, Arguments& arguments) {
    const Measurement cost = measure(pilot, arguments.count());
    report(pilot, "MEASURE",
           {{"logicMs", cost.logicMs},
            {"logicP99Ms", cost.logicP99Ms},
            {"logicCpuMs", cost.logicCpuMs},
            {"logicCpuP99Ms", cost.logicCpuP99Ms},
            {"drawMs", cost.drawMs},
            {"drawP99Ms", cost.drawP99Ms},
            {"drawCalls", cost.drawCalls},
            {"rssMb", cost.rssMb}});
}

}  // namespace

CommandTable reportCommands() {
    return {{"shot", shot}, {"state", state}, {"measure", measureFrames}, {"route", route}};
}

}  // namespace mirefall
