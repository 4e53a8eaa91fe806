// The action protocol: how an object offers itself to the action button, and what pressing it does.
#pragma once

#include <optional>

#include "world/entity.h"

namespace mirefall {

/// Gives `possibileAzione` to an object that is openable, is `aggiornabile`, or whose entry has an `azione`;
/// the last also gets its reach and `eseguiAzione`.
void setUpAction(Entity& object);

/// Freezes the level for the dialogue lines `from` to `to`. `source` may be null.
void converseFrozen(int from, std::optional<int> to, Entity* source, Action onEnd = {});

}  // namespace mirefall
