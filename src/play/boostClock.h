// The friends' boosts as the level runs them: starting one, its fifty seconds with a bar in the HUD, and its
// end.
#pragma once

#include <string_view>

namespace mirefall {

/// Makes the clock and the flash; once, while the level is built.
void setUpBoosts();
/// Starts the boost of that friend. The panel only asks for one that does not run.
void eseguiBoost(std::string_view amico);

}  // namespace mirefall
