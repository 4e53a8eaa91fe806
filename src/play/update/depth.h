// The order in which the things near the hero are drawn.
#pragma once

#include <vector>

namespace mirefall {

class Entity;

/// Front first: whatever stands lowest on screen.
void sortByDepth(std::vector<Entity*>& entities);
/// Restacks the world so, each entity with its dependants, above the floor layers.
void stackByDepth(const std::vector<Entity*>& frontFirst);

}  // namespace mirefall
