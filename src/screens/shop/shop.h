// The shop: an overlay over the current scene where the player takes items for free, in three modes.
//
//     shop::show({.acb = [&scene] { scene.resumeGame(); }, .services = ...});   // a level's full shop
//     shop::show({.soloEstemporanei = true});                                  // outside a level
#pragma once

#include <functional>
#include <string>

#include "platform/core/hook.h"
#include "screens/shop/catalogue.h"

namespace mirefall::shop {

struct Opening {
    Action acb;  ///< Run by each `free`.
    bool soloEstemporanei = false, soloSkins = false;
    int aTipoVista = 1;
    bool statico = false;        ///< In place, without sliding in.
    std::string isPostAcquisto;  ///< The list scrolls to this code's row.
    SceneServices services;      ///< What the running level offers; empty outside one.
    /// Copies the level's hints and the codes that it applied into the tables, at each opening.
    std::function<void(SceneTables&)> sync;
    Action pauseGame;  ///< Run after an item was taken, since the close callback resumed the scene.
};

/// Does nothing while the shop is open.
void show(Opening opening);
/// Closes it at once; a second call while closing does nothing.
void free();
bool isOpen();
/// From the start of `free` until the next `show`.
bool chiudendo();
/// Called with the skin's number after one is taken; `free` clears it.
Hook<void(int)>& onSkinComprata();

}  // namespace mirefall::shop
