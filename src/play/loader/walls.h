// Flat walls, side walls, fences, roofs and road barriers, and the four walls that close a level.
#pragma once

#include "world/entity.h"

namespace mirefall::caricaSchema {

/// Builds one entry of `muri`, which the caller adds to the level; null for one of no known kind. A wall
/// with an opening gives its left part, and appends the door or window to the level's `ostacoli`.
Entity* creaMuri(Record entry);

void buildOuterWalls(const Record& schema);

}  // namespace mirefall::caricaSchema
