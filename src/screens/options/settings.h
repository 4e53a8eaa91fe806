// The options overlay, which is also a level's pause menu. It lies on the stage, above the scene.
#pragma once

#include "platform/core/hook.h"

namespace mirefall::settings {

/// What the scene under the overlay offers. The defaults are the main menu's.
struct Caller {
    bool hideExitGame = true;  ///< Leaves out the rows that restart and leave the level.
    Action onClose;            ///< Called on every close.
    Action rigioca, goToMenu;  ///< Each runs once the player has confirmed.
};

/// Does nothing while it is open. Every row is built afresh from the saved settings and the current scene.
void show(Caller caller = {});
bool isShowed();
/// Slides it away and then closes it, once an opening. The back key and the close row call it.
bool sbiadisciEChiudi();
/// Closes it at once, saves the settings and calls `onClose`.
void hide();
/// `hide` while it is open. A scene calls this when it is destroyed.
void hideIfShowed();

}  // namespace mirefall::settings
