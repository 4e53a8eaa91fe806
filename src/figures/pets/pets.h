// What the shop sends into a running level to fight at the hero's side: a goat that butts zombies, a kitten
// that smells those hiding in furniture, a drone that zaps those at his heels, and a flock of pigeons that
// bombs every zombie in sight.
#pragma once

#include "world/figure.h"

namespace mirefall::personaggi {

/// Each stays with the hero until the level ends.
void creaCapra();
void creaGatto();
void creaDrone();
/// Marks every visible zombie and spots across the floor, drops acid on the marks and hits every visible
/// zombie once. Nothing of it stays.
void creaStormoPiccioni();

/// Whether a pet or the drone should go for this zombie: alive, in sight, no boss and not busy eating.
bool isFairGame(const Enemy& zombie);
/// Puts the pet back on the hero when it has fallen 100 units behind on either axis, unless he hides.
void keepUpWithHero(Pet& pet);

}  // namespace mirefall::personaggi
