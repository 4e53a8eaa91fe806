// What an object's action asks of the companions: to stop, to gather round the hero, or to come.
#pragma once

namespace mirefall {

class Entity;

/// `object` must have an action record.
void summonCompanions(const Entity& object);

}  // namespace mirefall
