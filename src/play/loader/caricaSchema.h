// The level loader: turns a level's record into floors, walls, zombies, objects, weapons and lights.
// docs/levels.md describes the file. Everything here acts on the current level, and throws `LevelError`
// for data that cannot be built.
#pragma once

#include <vector>

#include "world/level.h"

namespace mirefall::caricaSchema {

/// Builds the level's `schema`, into which it writes as it goes: a record serves one build.
void carica();

/// Builds one object, which the caller adds to the level; null for an unknown kind.
Entity* creaOstacolo(Record entry);
/// Builds one weapon and adds it to the level; null for an unknown kind.
Arma* creaArma(Record entry);
/// Builds zombies and adds them to the level. Entries that are filtered out or unknown give none.
std::vector<Enemy*> creaZombie(std::vector<Record> entries);

}  // namespace mirefall::caricaSchema
