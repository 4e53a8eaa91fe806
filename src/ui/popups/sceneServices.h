// What screens and level scripts ask of the current scene: a freeze, a notice, a backdrop of zombie hands.
#pragma once

#include "platform/display/group.h"
#include "ui/text/wording.h"

namespace mirefall {

/// Freezes the world and stops every zombie.
void congela();
void scongela();

/// A notice near the top of the screen, for about five seconds. Either text may be empty.
void notato(const Wording& title, const Wording& txt);

/// Swaying hands that rise along the bottom of the screen, with the horde's sound until they are removed.
/// `centre` is where the middle of the screen lies in `grp`.
Ref<Group> ordaMani(Group* grp, bool skipSound = false, Vec2 centre = {});

}  // namespace mirefall
