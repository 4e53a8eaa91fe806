// What a melee hit does while Nadia's boost runs: fire, ice, acid or a violet death.
#pragma once

namespace mirefall {

class Arma;
class Entity;

/// True when the target is to die frozen in place.
bool powerHit(Arma& weapon, Entity& target);

}  // namespace mirefall
