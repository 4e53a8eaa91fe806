// How a player fights: he fetches something to throw, keeps out of reach, and lets fly when the reticle is on
// its mark.
#pragma once

#include "pilot/player/player.h"

namespace mirefall {

using Targets = Hook<std::vector<Entity*>()>;

/// Makes one throw or shot at one of the targets, which are asked for anew on every frame. False when there
/// were none left.
bool attackOnce(Player& player, const Targets& targets);
/// Has him pick up a weapon, unless he holds one.
void takeUpWeapon(Player& player);

}  // namespace mirefall
