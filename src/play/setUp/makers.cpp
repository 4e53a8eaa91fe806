#include "play/setUp/makers.h"

#include "figures/survivor/survivor.h"
#include "objects/ostacoli.h"
#include "play/leaving.h"
#include "play/loader/caricaSchema.h"
#include "story/diario.h"
#include "world/level.h"

namespace mirefall {

void installMakers() {
    Level& scene = level();
    scene.isSbloccato = diario::isSbloccato;
    scene.goToMenu = gioco::goToMenuWhenPossible;
    scene.creaOstacolo = caricaSchema::creaOstacolo;
    scene.creaArma = caricaSchema::creaArma;
    scene.creaZombie = caricaSchema::creaZombie;
    scene.creaSuperstite = [](Record entry) -> Figure* {
        return &personaggi::creaSuperstite(level().mainFrame, {.fileName = entry.text("fileName", ""),
                                                               .usaDati = entry.flag("dati"),
                                                               .forzaFemmina = entry.flag("female")});
    };
    scene.generaZombie = ostacoli::generaZombie;
    // TODO: creaRisorsa.
}

}  // namespace mirefall
