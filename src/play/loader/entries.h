// What every entry of a level goes through, whatever its kind: the filters, and the keys that all may carry.
#pragma once

#include <vector>

#include "world/entity.h"

namespace mirefall::caricaSchema {

/// False when the player's choices or progress leave the entry out.
bool isWanted(const Record& entry);

/// Builds the wanted entries with `build`, adds them to the level and applies their common keys. An entry
/// for which `build` gives null is passed over.
std::vector<Entity*> buildList(std::vector<Record> entries, Entity* (*build)(Record));

/// Gives a built entry's entity the keys that every entry may carry: key, tag, look, motion and the rest.
void applyCommonKeys(Entity& entity, const Record& entry);

/// With `affonda` in its entry the entity lies sunk until the level's pool is drained.
void sinkIfAsked(Entity& entity, const Record& entry);

}  // namespace mirefall::caricaSchema
