// Where the game begins, in a window or under the pilot.
#pragma once

#include <filesystem>

#include "platform/core/hook.h"

namespace mirefall::app {

/// Sets the current run up so that its next frames start the game. `firstScene`, when given, is entered
/// after the intro in place of the tutorial or the menu.
void start(Action firstScene = {});

/// The folder "resources" beside the running program, where the build puts it.
std::filesystem::path builtResources();

}  // namespace mirefall::app
