// The gauge that hits on zombies fill, and the spell of strength and speed that a full one gives.
#pragma once

#include "platform/core/types.h"

namespace mirefall {

/// Puts the bar into the HUD, centred at `place`, and installs the level's `aggiornaCombo`.
void setUpCombo(Vec2 place);

}  // namespace mirefall
