// Turns an entry of a level's `zombies` into a zombie.
#pragma once

#include "world/entity.h"

namespace mirefall::caricaSchema {

/// The caller adds the zombie to the level. An unknown kind is logged and gives null.
Entity* buildZombie(Record entry);

}  // namespace mirefall::caricaSchema
