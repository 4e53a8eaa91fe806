// The main floor, and the patches that lie on it with their walls and roofs.
#pragma once

#include "world/entity.h"

namespace mirefall::caricaSchema {

/// The floor's `dipendenza` is its layer of dirt. A round floor's record gets the `w` and `h` that it lacks.
Entity& creaCalpestio(Vec2 centre, const Record& floor);

/// Builds the floor of each patch, and appends its roof and walls to the level's `muri`.
void buildPatches(const Record& schema);

}  // namespace mirefall::caricaSchema
