// The hint shown under the logo while the game loads.
#pragma once

#include "platform/display/group.h"

namespace mirefall::hints {

/// Moves the saved place in the list on to the next hint about something that the player has met, and
/// gives its text id.
int chooseNext();
void show(Group* group, int textId);

}  // namespace mirefall::hints
