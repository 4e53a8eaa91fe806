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

}  // namespace mirefall::personaggi
