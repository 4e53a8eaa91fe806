// Coaches the player through the first level: walk, pick something up, throw it, win, and leave.
#pragma once

#include "platform/core/types.h"

namespace mirefall::tutorial {

/// Starts on the level that has just been entered. `actionButton` is where that button lies on the screen.
void show(Vec2 actionButton);

}  // namespace mirefall::tutorial
