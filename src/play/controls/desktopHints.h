// Small pictures of the keys and the mouse beside the controls, for a player who has no touch screen.
#pragma once

namespace mirefall {

/// Each fades for the rest of the run once the player has done what it shows. The controls and the action
/// button must exist.
void showDesktopHints();

}  // namespace mirefall
