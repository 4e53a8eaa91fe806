// The level's objective, and the exit that stays dark and shut until it is met.
#pragma once

namespace mirefall {

/// Builds the door and its sign, and installs the level's `abilitaUscita`.
void buildExit();
void setUpObjective();

}  // namespace mirefall
