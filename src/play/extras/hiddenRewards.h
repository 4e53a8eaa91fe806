// The rewards that are written into a level's data before it is built.
#pragma once

#include <string>
#include <vector>

namespace mirefall {

/// Gives a zombie the fourth star, once the player has earned the right to hunt for it.
void addFourthStar();
/// The collectibles of this mode that the player lacks.
std::vector<std::string> tuttiCollezionabili();
/// Notes whether winning this level earns its collectible.
void noteCollectible();
/// Now and then gives a zombie a battery.
void addFreeBattery();
/// Now and then hides the pigeon in a container, on a day whose objective is to find it.
void hideObjectOfTheDay();

}  // namespace mirefall
