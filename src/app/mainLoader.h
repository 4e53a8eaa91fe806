// Loads the game in four stages behind the logo intro, and then enters the first scene.
#pragma once

#include "platform/core/hook.h"

namespace mirefall::mainLoader {

/// Called once. Without `firstScene` a first run goes on to the tutorial and a later one to the menu.
void load(Action firstScene = {});

}  // namespace mirefall::mainLoader
