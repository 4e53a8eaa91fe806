// The main menu scene: the hero on the chapter's backdrop, the statistics, and the buttons to every
// screen. It is made afresh on every entry.
#pragma once

#include "base/util/state.h"
#include "menu/news.h"
#include "menu/timedEvents.h"
#include "platform/time/timer.h"

namespace mirefall {

class BatteryWidget;
class MenuButton;
class Scenario;
class Shape;
class SmartSprite;
class StatsBar;

class Menu : public GameScene {
public:
    void create(Group* view) override;
    void destroy() override;

    /// Leaves for the level scene. Callers set the mode first: `currScn` and `currLvl` of the progress for
    /// a story level, `isSopravvivenza` or `isEvento` of `util` for the others.
    void goToGame();
    /// Removes the menu and enters it again.
    void reload() override;
    /// The character editor's close-up: the backdrop's layers grow, the front ones most.
    void zoomIn();
    void zoomOut();

    /// Slides the menu's controls away and opens the character editor.
    void configura();
    /// Brings the controls back once the editor has closed, with the hero in his new look.
    void onAfterConfigurazione();
    /// Whether the character editor shows.
    bool isEditorOpen() const;

    // Bottom to top inside `mainFrame`; the editor adds its groups above them all.
    Ref<Group> mainFrame, grpBG, grpPersonaggio, grpSelezioneLivello, grpGUI;
    bool filePersonaggioCaricato = false;  ///< The hero figure stands on the backdrop.
    Group* personaggio = nullptr;          ///< The editor's preview figure, while the editor shows.
    Scenario* scenario = nullptr;          ///< The backdrop of the chapter on show.

    /// The first level has no star yet: this is the game right after the tutorial.
    bool firstGame = false;
    Ref<SmartSprite> hero;
    Ref<StatsBar> stats;
    Ref<BatteryWidget> batteria;
    Ref<MenuButton> btnGioca, btnSopravvivenza, btnConfigura, btnSocial, btnCampoBase;
    Ref<Shape> badgeObbiettivi, badgeDiario;
    Ref<Shape> badgeNews;
    Ref<SmartSprite> iconaNews;  ///< Shown once news arrived.
    news::State news;
    timedEvents::State eventi;
    Ref<Group> editorControls;  ///< Null or removed while the editor is closed.

private:
    void buildIcons();
    void buildButtons();
    /// Every 100 ms.
    void aggiornaStats();
    void apriObbiettivi();
    void apriDiario();
    void apriCampoBase();
    void firstRun();

    bool campoBaseAperto_ = false;  ///< Only the first opening of a visit passes on the collection's news.
    Action afterEditor_;            ///< Once, when the editor next closes.
    Timer refresh_;
};

/// The menu while it is the current scene, else null.
Menu* currentMenu();

}  // namespace mirefall
