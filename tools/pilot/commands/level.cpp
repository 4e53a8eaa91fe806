// Commands that reach into the running level.
#include "world/level.h"

#include "pilot/commands/commands.h"

namespace mirefall {
namespace {

void command(Pilot&, Arguments& arguments) {
    if (!currentLevel()) throw PilotFailure("no level is running");
    doOnEnd(arguments.rest());
}

}  // namespace

CommandTable levelCommands() {
    return {{"command", command}};
}

}  // namespace mirefall
