// The factory of level objects, and the spawner of zombie groups.
#pragma once

#include <vector>

#include "objects/ostacolo.h"

namespace mirefall::ostacoli {

/// Builds the object of a level entry, into which it writes defaults. The caller adds the object to the
/// level. An unknown kind is logged and gives null; a missing key throws `LevelError`.
Entity* creaOstacolo(Record entry);

/// The same for every kind that is not a figure.
Ostacolo* makeObject(Record entry);

/// The same for an object that appears during play: it joins the level and gets its body.
Ostacolo* spawnObject(Record entry, int idx = 1);

/// Settles which zombie classes this level's random spawns draw from. The loader calls it first of all.
void init();

/// One of the entry's `classi`, or else of the classes that the player has met.
int randomZombieClass(const Record& entry);

/// Puts three hunting zombies at a free point some way from the hero. None when there is no such point, or
/// the level holds `max` zombies already. The other options are `classi`, `tipoZ`, `nonLanciare`, and
/// `puntoZ`, a record whose `x` and `y` are the place in the world where they appear instead.
std::vector<Enemy*> generaZombie(Record options = Record{{"max", 50}});

}  // namespace mirefall::ostacoli
