/*
 * Moves the progress on where needed and switches scenes, to a fresh level or to the menu.
 * `goToMenuWhenPossible` only sets a flag and leaves the switch to the running level.
 */
#include "play/leaving.h"

#include "base/base.h"
#include "screens/options/settings.h"
#include "world/level.h"

namespace mirefall::gioco {
namespace {

void enterLevelAgain() {
    // Written before the scene change, since `departure()` lives in the state of the level being
    // left.
    departure().ancoraSopravvivenza = level().isSopravvivenza;
    scenes::gotoScene(kLevelScene, 1ms);
}

}  // namespace

Departure& departure() {
    return level().state<Departure>();
}

void rigioca() {
    print("riprova");
    enterLevelAgain();
}

void prossimoLivello() {
    print("prosismo livello");
    Progress& progress = gameProgress::progress();
    if (progress.currLvl < util::kLevelsPerChapter) {
        ++progress.currLvl;
    } else {
        ++progress.currScn;
        // Chapters count from 1: with 3 in `lvls`, going on from the third gives 4 > 3, so another
        // is unlocked.
        if (progress.currScn > std::ssize(progress.lvls)) gameProgress::sbloccaScenario();
        progress.currLvl = 1;
    }
    enterLevelAgain();
}

void prossimoLivelloSopravvivenza() {
    enterLevelAgain();
}

void goToMenu() {
    print("goToMenu");
    scenes::removeCurrent();
    scenes::gotoScene(kMenuScene);
}

void goToMenuWhenPossible() {
    settings::hideIfShowed();
    level().vaiMenuQuandoPuoi = true;
}

}  // namespace mirefall::gioco
