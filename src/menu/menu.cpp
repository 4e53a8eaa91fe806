#include "menu/menu.h"

#include "base/base.h"
#include "menu/scenario.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"

namespace mirefall {
namespace {

constexpr Millis kZoomTime = 250ms;
constexpr double kZoomPerLayer = 0.1;

}  // namespace

Menu* currentMenu() {
    return dynamic_cast<Menu*>(util::state().aScene);
}

void Menu::create(Group* view) {
    mainFrame = newGroup(view);
    grpBG = newGroup(mainFrame.get());
    grpPersonaggio = newGroup(mainFrame.get());
    grpSelezioneLivello = newGroup(mainFrame.get());
    grpGUI = newGroup(mainFrame.get());
    GUI = grpGUI;
    // TODO: the backdrop, the hero, the statistics, the icons and the buttons.
    util::state().aScene = this;
    util::state().isOnMenu = true;
}

void Menu::destroy() {
    if (scenario) scenario->free();
    if (util::state().aScene == this) util::state().aScene = nullptr;
    util::state().isOnMenu = false;
}

void Menu::goToGame() {
    scenes::removeCurrent();
    scenes::gotoScene(kLevelScene);
}

void Menu::reload() {
    scenes::removeCurrent();
    scenes::gotoScene(kMenuScene);
}

void Menu::zoomIn() {
    if (scenario) {
        for (std::size_t i = 0; i < scenario->gruppi.size(); ++i) {
            const double step = kZoomPerLayer * static_cast<double>(i + 1);
            transition(scenario->gruppi[i].get(), {.x = -screen::centerX * step,
                                                   .y = -screen::centerY * step,
                                                   .scale = 1 + step,
                                                   .time = kZoomTime});
        }
    }
    if (personaggio) {
        transitions::cancel(personaggio);
        transition(personaggio, {.scale = scenario ? scenario->scalaCh : 1.0, .time = kZoomTime});
    }
}

void Menu::zoomOut() {
    if (scenario) {
        for (const Ref<Group>& layer : scenario->gruppi)
            transition(layer.get(), {.x = 0, .y = 0, .scale = 1, .time = kZoomTime});
    }
    if (personaggio) {
        transitions::cancel(personaggio);
        transition(personaggio, {.x = screen::centerX, .y = screen::centerY, .scale = 1, .time = kZoomTime});
    }
}

}  // namespace mirefall
