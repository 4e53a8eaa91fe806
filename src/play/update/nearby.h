// The pass over the level's objects that tells near from far, picks the best action and switches bodies.
#pragma once

#include <vector>

namespace mirefall {

class Entity;

/// Fills `near`, which must be empty, in the order of `oggetti`.
void nearbyPass(std::vector<Entity*>& near);

}  // namespace mirefall
