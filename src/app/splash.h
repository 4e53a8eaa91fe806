// The logo intro: the maker's name in rainbow squares, which a falling television blows apart.
#pragma once

#include "platform/display/group.h"

namespace mirefall::splash {

/// Shows the logo on the stage. `cb` is called at the very end of the closing animation.
Ref<Group> play(Action cb);
/// Starts the closing animation of the logo that `play` showed.
void animazione();

}  // namespace mirefall::splash
