// The pilot's commands by name. Each file of this folder adds one family to the table.
#pragma once

#include <map>
#include <string_view>

#include "pilot/arguments.h"
#include "pilot/pilot.h"

namespace mirefall {

/// Reads its arguments, and throws `PilotFailure` when it cannot do its work.
using Command = void (*)(Pilot&, Arguments&);
using CommandTable = std::map<std::string_view, Command>;

CommandTable inputCommands();
CommandTable waitingCommands();
CommandTable reportCommands();
CommandTable levelCommands();
CommandTable goalCommands();
CommandTable wanderingCommands();
CommandTable closeUpCommands();
CommandTable serverCommands();

CommandTable allCommands();

}  // namespace mirefall
