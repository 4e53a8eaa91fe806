// Sheets of paper that fly out of books and cupboards.
#pragma once

#include "world/entity.h"

namespace mirefall::ostacoli {

/// Throws 3 * `quanti` sheets out of `source`: upwards when `dir` is 1, downwards when it is -1.
void generaFogli(Entity& source, int quanti, int dir);

}  // namespace mirefall::ostacoli
