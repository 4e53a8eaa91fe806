// The whole game over the built resources, loaded once and kept from input to input, since loading takes
// seconds. The menu is an empty scene here, so that leaving a level costs nothing.
#pragma once

#include <string>
#include <string_view>

#include "fuzz/fuzz.h"

namespace mirefall::fuzz::game {

/// Loads the game on the first call.
FuzzRun& run();
/// Enters a level made of that text, as the story would enter it. True when it was built, false when the
/// game refused it and went back to the menu.
bool enter(std::string_view levelText);
/// A story level's file as the resources hold it.
std::string storyLevel(int scn, int lvl);
/// Back to the menu, from wherever the game is.
void leave();
/// Whether the running level has opened, and its first commands have run.
bool isReady();

}  // namespace mirefall::fuzz::game
