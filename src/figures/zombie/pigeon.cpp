// The dead pigeon: it never stops to attack, it just pecks as it walks into you.
#include "figures/zombie/smallKinds.h"
#include "world/level.h"

namespace mirefall::personaggi {

Zombie& creaZombie_piccione(Group* grp) {
    Zombie& pigeon = creaZombie(grp, "zombie_piccione");
    pigeon.vita = 1;
    pigeon.piedi = BodyBox{.y = -4, .halfWidth = 8, .halfHeight = 1};
    creaCono(pigeon);

    // The generic bite still runs; only the lunge is missing.
    for (const char* name : {"attack", "attack2"})
        pigeon.overrideAnimation(name, [&pigeon](Action onEnd) {
            onEnd();
            pigeon.play("walk");
        });
    for (const char* name : {"sdraiati", "alzati", "alzati2", "cadi"})
        pigeon.overrideAnimation(name, [](Action onEnd) { onEnd(); });
    pigeon.aliasAnimation("striscia", "walk");
    pigeon.aliasAnimation("strisciaTurn", "turn");
    return pigeon;
}

}  // namespace mirefall::personaggi
