// The zombie kinds that are not bosses of a chapter: the animals, the pests that ride the hero, the lying
// crawlers, and the gardener who gets stuck in walls. Each is made at the origin of `grp`; the caller places
// it.
#pragma once

#include <string_view>

#include "figures/zombie/zombie.h"

namespace mirefall::personaggi {

/// The gardener: shrugs off every hit until he rams one of the walls "muro1" to "muro5" and sticks in it.
Zombie& creaZombie_maulke(Group* grp);

/// A crawler that lies on the floor until `svegliati` wakes it.
Zombie& creaZombie_sdraiato(Group* grp, std::string_view fileName);
Zombie& creaZombie_sdraiato_1(Group* grp);
Zombie& creaZombie_sdraiato_2(Group* grp);
Zombie& creaZombie_sdraiato_3(Group* grp);

/// Leaps onto the hero and bites him every 100 frames until he shakes it off.
Zombie& creaZombie_gatto(Group* grp, std::string_view fileName = "zombie_gatto");
Zombie& creaZombie_gatto2(Group* grp);
Zombie& creaZombie_gatto3(Group* grp);
Zombie& creaZombie_blatta(Group* grp);

/// Pecks as it walks into you: it bites like any zombie without stopping to lunge.
Zombie& creaZombie_piccione(Group* grp);
/// Hidden in an egg until it hatches; a blow of the hero's kills it in the egg.
Zombie& creaZombie_ragnino(Group* grp);
/// Sleeps until it notices the hero; then bites, leaps at him and spits poison.
Zombie& creaZombie_ragno(Group* grp);
/// How many frames the spider's leap over `distance` lasts.
int jumpRuns(double distance);
/// Lives under the level's "acqua", and shows itself by its bubbles.
Zombie& creaZombie_polpo(Group* grp);
Zombie& creaZombie_dog(Group* grp);
/// A human who may be shown dying and turning by the level's script.
Zombie& creaZombie_portantino(Group* grp);

}  // namespace mirefall::personaggi
