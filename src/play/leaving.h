// The ways out of a level. A level never restarts in place: its scene goes, and a scene is entered afresh.
#pragma once

namespace mirefall::gioco {

/// What the running level's teardown needs to know.
struct Departure {
    bool ancoraSopravvivenza = false;  ///< The next level is a survival level too.
    bool justSaved = false;            ///< The end board has saved the progress.
};
Departure& departure();

// Each of these destroys the running level at once.
void rigioca();
void prossimoLivello();
void prossimoLivelloSopravvivenza();
void goToMenu();

/// Leaves for the menu at the end of the frame. It is the level's `goToMenu` service.
void goToMenuWhenPossible();

}  // namespace mirefall::gioco
