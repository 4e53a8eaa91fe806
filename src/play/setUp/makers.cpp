/*
 * Fills the level's function slots, so that code holding only the level can create figures,
 * weapons and objects without including their modules. It must run before anything uses a slot:
 * addMissionSurvivor, the unlock checks of a survival round and the later zombie groups all go
 * through them.
 */
#include "play/setUp/makers.h"

#include "figures/companion/amico.h"
#include "figures/survivor/survivor.h"
#include "objects/ground/paper.h"
#include "objects/loot/loot.h"
#include "objects/ostacoli.h"
#include "play/leaving.h"
#include "play/loader/caricaSchema.h"
#include "story/diario.h"
#include "weapons/armi.h"
#include "world/level.h"

namespace mirefall {

void installMakers() {
    Level& scene = level();
    scene.isSbloccato = diario::isSbloccato;
    scene.goToMenu = gioco::goToMenuWhenPossible;
    scene.creaOstacolo = caricaSchema::creaOstacolo;
    scene.creaArma = caricaSchema::creaArma;
    scene.creaZombie = caricaSchema::creaZombie;
    // Turns a data record into the options of the real maker. The frame is looked up when the slot
    // is called, not when it is installed.
    scene.creaSuperstite = [](Record entry) -> Figure* {
        return &personaggi::creaSuperstite(level().mainFrame, {.fileName = entry.text("fileName", ""),
                                                               .usaDati = entry.flag("dati"),
                                                               .forzaFemmina = entry.flag("female")});
    };
    scene.creaElettrodomestico = armi::creaElettrodomestico;
    scene.creaAmico = [](std::string_view fileName) -> Figure* {
        return &personaggi::creaAmico(level().mainFrame, fileName);
    };
    scene.generaFogli = ostacoli::generaFogli;
    scene.generaZombie = ostacoli::generaZombie;
    scene.creaRisorsa = [](Entity& source, bool isAmmo) -> Entity* {
        return ostacoli::creaRisorsa(source, isAmmo ? ostacoli::Drop::ammo : ostacoli::Drop::any);
    };
}

}  // namespace mirefall
