#include "play/setUp/makers.h"

#include "play/leaving.h"
#include "world/level.h"

namespace mirefall {

void installMakers() {
    Level& scene = level();
    scene.goToMenu = gioco::goToMenuWhenPossible;
    // TODO: creaOstacolo, creaArma and creaZombie of the loader.
    // TODO: creaSuperstite.
    // TODO: generaZombie.
    // TODO: creaRisorsa.
}

}  // namespace mirefall
