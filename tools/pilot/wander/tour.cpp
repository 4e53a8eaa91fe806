#include "pilot/wander/tour.h"

#include "base/assets/bundleReader.h"
#include "base/save/gameProgress.h"
#include "base/util/state.h"
#include "menu/menu.h"
#include "platform/core/log.h"
#include "platform/display/group.h"
#include "platform/display/screen.h"
#include "platform/system/scenes.h"
#include "play/leaving.h"
#include "screens/options/settings.h"
#include "ui/buttons/menuButton.h"
#include "world/level.h"

namespace mirefall {
namespace {

/// How long the menu is left to settle, so that its buttons are enabled, before the tour taps one.
constexpr int kMenuSettleFrames = 30;
/// How long an overlay is given to come up.
constexpr int kOverlayFrames = 20;

struct Door {
    std::string_view name;
    /// Where to tap, and whether it is enabled.
    std::pair<Vec2, bool> (*where)(Menu&);
};

/// A button that is not there, such as the social one with no page to show, is tapped off the screen.
std::pair<Vec2, bool> buttonCentre(const MenuButton* button) {
    if (!button) return {{screen::minX - 100, screen::minY - 100}, false};
    return {button->contentBounds().centre(), !button->disabled()};
}

constexpr Door kDoors[]{
    // The options icon is a bare picture in the menu's top right corner.
    {"options",
     [](Menu&) {
         return std::pair{Vec2{screen::maxX - 50, screen::minY + 50}, true};
     }},
    {"level selection", [](Menu& menu) { return buttonCentre(menu.btnGioca.get()); }},
    {"survival", [](Menu& menu) { return buttonCentre(menu.btnSopravvivenza.get()); }},
    {"character editor", [](Menu& menu) { return buttonCentre(menu.btnConfigura.get()); }},
    {"social", [](Menu& menu) { return buttonCentre(menu.btnSocial.get()); }},
    {"diary",
     [](Menu& menu) {
         return std::pair{menu.badgeDiario->contentBounds().centre(), true};
     }},
    {"objectives",
     [](Menu& menu) {
         return std::pair{menu.badgeObbiettivi->contentBounds().centre(), true};
     }},
};

int nodesUnder(Node& node) {
    int count = 1;
    if (const Group* group = node.asGroup())
        for (Node* child : group->children()) count += nodesUnder(*child);
    return count;
}

bool isLevelScene() {
    return scenes::currentName() == kLevelScene;
}

/// From a level by the pause menu's way out; from anything else, once it has become the menu.
void goToMenu(Frames& frames) {
    frames.until("the menu or a level", [] { return currentMenu() || (isLevelScene() && currentLevel()); });
    if (currentMenu()) return;
    frames.action = "leaving the level for the menu";
    gioco::goToMenuWhenPossible();
    frames.until("the menu after leaving the level", [] { return currentMenu() != nullptr; });
}

bool enterLevel(Frames& frames, const Place& place, bool isPatient) {
    goToMenu(frames);
    frames.action = concat("entering level ", place.chapter, '.', place.level);
    settings::hideIfShowed();
    util::state().isSopravvivenza = util::state().isEvento = false;
    Progress& progress = gameProgress::progress();
    progress.currScn = place.chapter;
    progress.currLvl = place.level;
    currentMenu()->goToGame();
    frames.until(isPatient ? "the level's opening to end" : "the level", [isPatient] {
        return isLevelScene() && currentLevel() && (currentLevel()->isReady || !isPatient);
    });
    return true;
}

bool openOverlay(Frames& frames, const Place& place) {
    goToMenu(frames);
    frames.step(kMenuSettleFrames);
    const Door& door = kDoors[place.door];
    frames.action = concat("opening the ", door.name);
    const auto [point, isEnabled] = door.where(*currentMenu());
    const int nodesBefore = nodesUnder(*stage());
    frames.tap(point);
    // The editor, or a hint, may be in the way: the overlay counts only when it has brought its own nodes.
    frames.step(kOverlayFrames);
    return isEnabled && nodesUnder(*stage()) > nodesBefore;
}

}  // namespace

std::vector<Place> tourPlaces() {
    std::vector<Place> places;
    for (int door = 0; door < std::ssize(kDoors); ++door)
        places.push_back({.name = concat("the menu's ", kDoors[door].name), .door = door});
    for (int chapter = 1; gameProgress::hasLevel(chapter, 1); ++chapter) {
        if (assets().exists(concat("lib/src/scenes/livelli/", chapter, "/tutorial.json")))
            places.push_back({.name = concat("the tutorial of chapter ", chapter), .chapter = chapter});
        for (int level = 1; gameProgress::hasLevel(chapter, level); ++level)
            places.push_back(
                {.name = concat("level ", chapter, '.', level), .chapter = chapter, .level = level});
    }
    return places;
}

bool travel(Frames& frames, const Place& place, bool isPatient) {
    frames.place = concat("the way to ", place.name);
    const bool isOpen = place.chapter ? enterLevel(frames, place, isPatient) : openOverlay(frames, place);
    frames.place = place.name;
    return isOpen;
}

}  // namespace mirefall
