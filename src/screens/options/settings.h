// The options overlay, which is also a level's pause menu. It lies on the stage, above the scene.
#pragma once

#include "platform/core/hook.h"

namespace mirefall::settings {

/// What the scene under the overlay offers. The defaults are the main menu's.
struct Caller {
    bool hideExitGame = true;  ///< Leaves out the rows that restart and leave the level.
    Action onClose;
    Action rigioca, goToMenu;  ///< Each runs once the player has confirmed.
};

/// Does nothing while it is open.
void show(Caller caller = {});
bool isShowed();
/// Closes it at once, saves the settings and calls `onClose`. A scene calls this when it is destroyed.
void hideIfShowed();

}  // namespace mirefall::settings
