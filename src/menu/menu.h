// The main menu scene: the hero on the chapter's backdrop, the statistics, and the buttons to every
// screen. It is made afresh on every entry.
#pragma once

#include "base/util/state.h"

namespace mirefall {

class Scenario;

class Menu : public GameScene {
public:
    void create(Group* view) override;
    void destroy() override;

    /// Leaves for the level scene. Callers set the mode first: `currScn` and `currLvl` of the progress for
    /// a story level, `isSopravvivenza` or `isEvento` of `util` for the others.
    void goToGame();
    /// Removes the menu and enters it again.
    void reload();
    /// The character editor's close-up: the backdrop's layers grow, the front ones most.
    void zoomIn();
    void zoomOut();

    // Bottom to top inside `mainFrame`; the editor adds its groups above them all.
    Ref<Group> mainFrame, grpBG, grpPersonaggio, grpSelezioneLivello, grpGUI;
    bool filePersonaggioCaricato = false;  ///< The hero figure stands on the backdrop.
    Group* personaggio = nullptr;          ///< The editor's preview figure, while the editor shows.
    Scenario* scenario = nullptr;          ///< The backdrop of the chapter on show.
};

/// The menu while it is the current scene, else null.
Menu* currentMenu();

}  // namespace mirefall
