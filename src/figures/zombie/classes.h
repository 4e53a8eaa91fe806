// What the special numbered classes add to a plain zombie.
#pragma once

#include <string_view>

#include "figures/zombie/zombie.h"

namespace mirefall::personaggi {

/// Twice the size, smashes what it touches and slams the ground.
void makeBrute(Zombie& zombie);
/// Sheds a brood of the kind `pest` every now and then.
void makeNest(Zombie& zombie, std::string_view pest);
/// Glows, and then sprays acid.
void makeSpitter(Zombie& zombie);
/// Grows tentacles that paralyse the hero.
void makeMouldy(Zombie& zombie);

}  // namespace mirefall::personaggi
