// The gob of acid that spitters and spiders send at the hero.
#pragma once

#include <optional>

#include "figures/zombie/zombie.h"

namespace mirefall::personaggi {

/// Spits when the hero is in range, in sight and not poisoned yet. A spider's spit poisons; any other bites.
void attackDist(Zombie& zombie, std::optional<Color> col = {});
/// Sends a projectile from where it is towards `target`, at `speed` units a second.
void launch(Entity& projectile, Vec2 target, double speed = 500);

}  // namespace mirefall::personaggi
