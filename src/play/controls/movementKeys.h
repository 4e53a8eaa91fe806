// Which of the walking keys are held. It is kept for the whole run, so that a key held from one level into
// the next still counts.
#pragma once

#include "platform/core/types.h"

namespace mirefall::movementKeys {

/// Starts listening, the first time it is called.
void listen();
/// -1, 0 or 1 on each axis. Up wins over down, and left over right.
Vec2 direction();
/// The player has walked by keyboard in this run.
bool wereUsed();

}  // namespace mirefall::movementKeys
