// Healers: objects and zombies that let the level's boss heal for as long as they stand.
#pragma once

#include "world/entity.h"

namespace mirefall::caricaSchema {

void makeHealer(Entity& healer);

}  // namespace mirefall::caricaSchema
