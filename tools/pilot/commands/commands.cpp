/*
 * Joins the command families into one table; `merge` keeps an entry already there, so the earlier
 * family wins a shared name.
 */
#include "pilot/commands/commands.h"

namespace mirefall {

CommandTable allCommands() {
    CommandTable table;
    for (const auto family : {inputCommands, waitingCommands, reportCommands, levelCommands, goalCommands,
                              wanderingCommands, closeUpCommands, serverCommands})
        table.merge(family());
    return table;
}

}  // namespace mirefall
