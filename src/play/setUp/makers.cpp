#include "play/setUp/makers.h"

#include "objects/ostacoli.h"
#include "play/leaving.h"
#include "world/level.h"

namespace mirefall {

void installMakers() {
    Level& scene = level();
    scene.goToMenu = gioco::goToMenuWhenPossible;
    // TODO: creaOstacolo, creaArma and creaZombie of the loader.
    // TODO: creaSuperstite.
    scene.generaZombie = ostacoli::generaZombie;
    // TODO: creaRisorsa.
}

}  // namespace mirefall
