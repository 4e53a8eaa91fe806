// Flat walls, side walls, fences, roofs and road barriers, and the four walls that close a level.
#pragma once

#include "world/entity.h"

namespace mirefall::caricaSchema {

/// Builds one entry of `muri`, which the caller adds to the level; null for one of no known kind. A wall
/// with an opening gives its left part, and appends the door or window to the level's `ostacoli`.
Entity* creaMuri(Record entry);

void buildOuterWalls(const Record& schema);

/// Where two side walls on one line leave a doorway between them, lays a pale sill across it and caps the
/// two wall ends, so that the way through reads in the dark before the torch reaches it.
void markDoorways(const std::vector<Record>& walls);

}  // namespace mirefall::caricaSchema
