#include "pilot/commands/commands.h"

namespace mirefall {

CommandTable allCommands() {
    // TODO: add the family that needs a level ("command", and those that play towards a goal).
    CommandTable table;
    for (const auto family : {inputCommands, waitingCommands, reportCommands}) table.merge(family());
    return table;
}

}  // namespace mirefall
