// Doors, weather, flies and holes as parts of the running level. Their pictures come from media/decor/.
#pragma once

#include "media/decor/door.h"
#include "media/decor/outdoors.h"

namespace mirefall {

class Entity;

namespace levelDecor {

/// Has the entity's `isAperta` and `isBodyPaused` follow the door, the door's sounds fade with the hero's
/// distance, and level data reach the door's methods by name.
void bindDoor(Entity& entity, Door& door);

/// Fog in `grp` that follows the hero until it is removed.
Ref<Group> nebbia(Group* grp);
/// Rain on the level's floor around the hero.
void pioggia(Group* top, Group* bottom);

/// A swarm of flies that buzzes. It joins no list.
Entity& moschini(double x, double y, Group* grp);

/// Lays the area out at `offset` from the centre of the screen, adds what blocks to `oggetti` and
/// `paretiSbiadibili`, and gives the group of tiles, already in place.
Ref<Group> creaBuco(Group* grp, Vec2 offset, const HoleLook& look);

}  // namespace levelDecor
}  // namespace mirefall
