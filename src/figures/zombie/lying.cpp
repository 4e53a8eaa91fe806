// The lying zombies: crawlers that sprawl on the floor, flies and all, until a script wakes them.
#include "figures/zombie/smallKinds.h"
#include "world/level.h"

namespace mirefall::personaggi {

Zombie& creaZombie_sdraiato(Group* grp, std::string_view fileName) {
    Zombie& zombie = creaZombie(grp, fileName);
    zombie.zombieSdraiato = zombie.strisciante = true;
    zombie.attackSeq1 = zombie.attackSeq2 = "attack";
    zombie.vita = 1;
    zombie.extraSpeed = 1;
    zombie.piedi = BodyBox{.y = -4, .halfWidth = 20, .halfHeight = 1};
    creaCono(zombie);

    // Getting up after a stun takes no time: it never stood.
    zombie.overrideAnimation("alzati", [](Action onEnd) { onEnd(); });
    zombie.play("dormi");
    zombie.defineMethod("svegliati", [&zombie](const ScriptArgs&) {
        zombie.defineMethod("svegliati", nullptr);
        zombie.play("sveglia", [&zombie] { zombie.play("stay"); });
    });
    return zombie;
}

Zombie& creaZombie_sdraiato_1(Group* grp) {
    return creaZombie_sdraiato(grp, "zombie_sdraiato_1");
}

Zombie& creaZombie_sdraiato_2(Group* grp) {
    return creaZombie_sdraiato(grp, "zombie_sdraiato_2");
}

Zombie& creaZombie_sdraiato_3(Group* grp) {
    return creaZombie_sdraiato(grp, "zombie_sdraiato_3");
}

}  // namespace mirefall::personaggi
