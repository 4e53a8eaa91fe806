// From a level's zombie entry to what makes that zombie special: its kind, or its class.
#pragma once

#include <string_view>

#include "figures/zombie/zombie.h"

namespace mirefall::personaggi {

/// Makes an enemy of the kind `tipo` at the origin of `grp`; null when there is no such kind.
Enemy* creaZombieDiTipo(std::string_view tipo, Group* grp);
bool isZombieKind(std::string_view tipo);

/// Adds what the mould, spitter, fire and runner classes get when they come from a level entry. The entry's
/// own life and speed are to be applied afterwards.
void applyClassExtras(Zombie& zombie, const Record& entry);

}  // namespace mirefall::personaggi
