#include "pilot/commands/commands.h"

namespace mirefall {

CommandTable allCommands() {
    // TODO: add the family that plays towards a goal.
    CommandTable table;
    for (const auto family : {inputCommands, waitingCommands, reportCommands, levelCommands})
        table.merge(family());
    return table;
}

}  // namespace mirefall
