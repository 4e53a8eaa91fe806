// The flags and slots through which modules meet without calling each other. Nothing here is saved.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/runState.h"
#include "platform/display/emitter.h"
#include "platform/input/events.h"
#include "platform/system/device.h"
#include "platform/system/scenes.h"

namespace mirefall {

inline constexpr std::string_view kLevelScene = "lib.src.gioco", kMenuScene = "lib.src.menu";

/// What shared code asks of the current scene, be it the menu or a level.
class GameScene : public Scene {
public:
    virtual void onSuspend() {}
    virtual void pauseNow() {}
    virtual void onResume() {}
    /// Brings every zombie to a standstill.
    virtual void stopZombies() {}
    /// Leaves the scene and enters it again, afresh.
    virtual void reload() {}

    Ref<Group> GUI;
    Ref<Group> realMainFrame;                       ///< Null outside a level.
    bool isReady = false;                           ///< The level's opening is over.
    double minX = 0, maxX = 0, minY = 0, maxY = 0;  ///< The level's play area.
};

namespace util {

struct State {
    GameScene* aScene = nullptr;  ///< Set and cleared by the scene itself.
    /// The back key. An overlay saves it on opening, installs its own, and restores it on closing.
    Action backAction;
    Hook<void(const KeyEvent&)> onKeyForCurrentMenu;

    /// The link that the app was last opened with. The menu acts on it and clears it.
    std::string pendingDeepLink;

    // The mode, set before the level scene is entered.
    bool isSopravvivenza = false;
    bool isEvento = false;
    int evento = 0;  ///< The event's text id, which also names its level file.
    std::string descrizioneEvento;
    bool EVENTI_ON = false;  ///< The menu offers events.

    bool isPaused = false;
    bool isCongelato = false;  ///< The world is frozen for a cut-scene, a dialogue or the shop.
    bool giocando = false;     ///< A level is running.
    bool isOnMenu = false;
    bool abort = false;  ///< The app is too old to go on.

    bool buttonsCooldown = false;  ///< No button reacts, just after one did.
    Ref<Node> divieto;             ///< The no-entry icon of a refused touch.

    bool criptaSalvataggi = !device::info().isSimulator;  ///< Save files are wrapped.
    bool isEnabledSSLForBundle = false;                   ///< The asset archive is enciphered.
    bool ignoresArchive = false;                          ///< Assets are read from loose files.
    bool LUCI_OFF = false;                                ///< No darkness in the next levels.
    bool LUCI_CON_ZINDEX = true;                          ///< Lights are ordered by depth.

    /// The keys of the hero's sound effects, which follow his look.
    std::string suonoDanno = "danno", suonoDomanda = "domanda";
    bool tapInfoShown = false;
    bool goToConfigura = false;  ///< The menu opens the character editor at once.
    Ref<Emitter> coriandoli;     ///< The menu's confetti.
    Hook<void(int coins, const std::string& code)> aggiornaSaldo;
};

inline State& state() {
    return runState<State>();
}

/// Play waits, for either reason.
inline bool isPausedOrCongelato() {
    return state().isPaused || state().isCongelato;
}

inline bool isSimulator() {
    return device::info().isSimulator;
}
inline bool isIos() {
    return device::info().platform == PhoneSystem::ios;
}
inline bool isAndroid() {
    return device::info().platform == PhoneSystem::android;
}

}  // namespace util
}  // namespace mirefall
