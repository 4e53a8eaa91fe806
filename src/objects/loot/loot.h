// What comes out of containers, breakables and dead zombies.
#pragma once

#include "objects/ostacolo.h"

namespace mirefall::ostacoli {

/// What a drop is asked to be. It may turn out otherwise: half the drops of furniture are food.
enum class Drop { any, ammo, duck, food, battery, gift, collectible };

/// Drops a pickup at `source` and adds it to the level. Null when no kind applies.
Ostacolo* creaRisorsa(Entity& source, Drop request = Drop::any);

/// Rolls what a piece holds and lets it slide out. Callers see to it that each piece rolls once.
void creaQualcosa(Ostacolo& piece);

}  // namespace mirefall::ostacoli
