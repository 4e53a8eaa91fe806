// Cuts figures, weapons and the hero's glow off at side walls, so that nothing seems to poke through one.
#pragma once

#include <vector>

namespace mirefall {

class Entity;
class Node;

namespace wallMasks {

/// The level calls it after every frame.
void lateUpdate();

/// Whether the thing is cut off at the walls beside it while its node lies in the world, within a screen of
/// the hero.
bool takesMask(Entity& thing);
/// The pictures that the last pass looked for walls beside, in no particular order.
std::vector<const Node*> lastMasked();

}  // namespace wallMasks
}  // namespace mirefall
