// Wires the stick, the lever and the keyboard to the hero of the running level.
#pragma once

#include "play/controls/joystick.h"
#include "play/controls/levettaFuoco.h"

namespace mirefall {

/// Builds the controls, which go with the level. The hero must exist.
void setUpControls();
Joystick& joystick();
LevettaFuoco& levettaFuoco();

/// Strikes from ambush, or throws what the hero holds, or fires his gun.
void spara();

}  // namespace mirefall
