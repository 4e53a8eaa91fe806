// The dead dog: quick, and it runs straight at you; between hunts it sniffs about.
#include "figures/zombie/smallKinds.h"
#include "media/images/smartSprite.h"
#include "world/level.h"

namespace mirefall::personaggi {

// Sets up an ordinary zombie as a small, fast one by changing its values and replacing some
// animations. The two left out still call their end callback at once, so whatever is chained to
// them goes on. Standing picks its animation at each call, by whether the dog is wandering at that
// moment.
Zombie& creaZombie_dog(Group* grp) {
    Zombie& dog = creaZombie(grp, "zombie_dog");
    dog.vita = 2;
    dog.extraSpeed = 6;
    dog.areaAttenzione = {100, 100};
    dog.areaAttacco = Vec2{60, 60};
    dog.ampiezzaMorso = 30;
    dog.isPiccolo = dog.sanoMode = true;
    dog.suonoAttacco = "attaccoCane";
    dog.piedi = BodyBox{.y = -4, .halfWidth = 20, .halfHeight = 1};
    creaCono(dog);

    for (const char* name : {"sdraiati", "alzati2"})
        dog.overrideAnimation(name, [](Action onEnd) { onEnd(); });
    dog.aliasAnimation("striscia", "walk");
    dog.aliasAnimation("strisciaTurn", "turn");
    dog.overrideAnimation("stay", [&dog](Action onEnd) {
        const bool isWandering = !dog.isAttivo && dog.isCamminando;
        dog.sprite()->play(isWandering ? "walkSlowStay" : "guardaAttorno", std::move(onEnd));
    });
    return dog;
}

}  // namespace mirefall::personaggi
