// Coaches the player through the first level: walk, pick something up, throw it, win, and leave.
#pragma once

namespace mirefall::tutorial {

/// Starts on the level that has just been entered; nothing when that could not be built.
void show();

}  // namespace mirefall::tutorial
