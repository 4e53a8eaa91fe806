// What the bosses of bosses.h share: their size, their laugh and their healing.
#pragma once

#include <string_view>

#include "figures/zombie/zombie.h"

namespace mirefall::personaggi {

/// Shows a boss half as big again as a plain zombie.
void bossLook(Enemy& boss);
/// The same, feet and all.
void bossSize(Zombie& boss);
/// Plays `sound` every 16 s until the boss dies, except while `unlessPlaying` plays.
void ridiOgni(Zombie& boss, std::string_view sound, std::string_view unlessPlaying = {});
/// The boss stands in a column of light for five seconds and comes out of it whole; the healers that stand
/// light up with it. `healing` is the boss's own flag, on meanwhile; `onEnd` runs at the end.
Task guarisci(Zombie& boss, Color color, bool& healing, Action onEnd);

}  // namespace mirefall::personaggi
