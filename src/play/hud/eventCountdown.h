// An event level's own HUD: the big countdown of its five minutes, the counter of sweets, and the zombies
// that keep coming.
#pragma once

namespace mirefall {

/// In event levels only, as the HUD is built: after the battery, since its units are the time left.
void setUpEventCountdown();
/// Counts one sweet the hero picked up, and has the counter say so.
void onDolcettoRaccolto();

}  // namespace mirefall
