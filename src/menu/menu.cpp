/*
 * Builds the main menu scene, takes it down again and leads from it to the next scene. create()
 * makes the layers, loads the hero and the objectives, and then puts up the backdrop, the icons
 * and the buttons; the repeating refresh comes after the controls it updates. The scene then
 * registers itself in util::state(), where currentMenu() finds it. destroy() first ends the work
 * that could still call back into the menu, then removes the display and stops the remaining
 * transitions and timers.
 */
#include "menu/menu.h"

#include <algorithm>

#include "base/base.h"
#include "base/save/battery.h"
#include "base/services/notifiche.h"
#include "media/effects/effect.h"
#include "media/images/animations.h"
#include "media/sound/soundMng.h"
#include "menu/scenario.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"
#include "screens/editor/editorPersonaggio.h"
#include "screens/options/settings.h"
#include "story/obbiettivi.h"
#include "ui/popups/prompts.h"

namespace mirefall {
namespace {

constexpr Millis kZoomTime = 250ms, kFadeIn = 1000ms;
constexpr double kZoomPerLayer = 0.1;
/// How big the editor's preview grows in a close-up when there is no backdrop to say.
constexpr double kCloseUpWithoutBackdrop = 1.5;
constexpr double kConfettiAboveTop = 50;

/// Night sky over dark ground, for a chapter that has no backdrop.
void addPlainBackdrop(Group* grp) {
    const Ref<Shape> sky = newRect(grp, screen::centerX, screen::centerY, screen::width, screen::height);
    sky->setGradient({{0.05, 0.04, 0.09}, {0.16, 0.12, 0.18}});
}

void addConfetti(Group* grpGUI) {
    Ref<Effect> confetti = createEffect(grpGUI, "coriandoli");
    confetti->setPosition(screen::centerX, screen::minY - kConfettiAboveTop);
    // Made in advance and kept still above the top edge; the claim of an event's prize starts it.
    confetti->stopEffect();
    util::state().coriandoli = confetti;
}

/// The country is saved with the next save of the progress.
void noteCountry() {
    const std::string& country = device::info().country;
    // An empty country leaves the saved one in place.
    if (!country.empty() && gameProgress::progress().c != country) gameProgress::progress().c = country;
}

}  // namespace

Menu* currentMenu() {
    // The cast gives null both when no scene is registered and when the scene is of another kind.
    return dynamic_cast<Menu*>(util::state().aScene);
}

void Menu::create(Group* view) {
    soundMng::playMusic("menu");
    // Entering the menu ends the event mode, so that a story level started next is not taken for
    // an event.
    util::state().isEvento = false;

    mainFrame = newGroup(view);
    grpBG = newGroup(mainFrame.get());
    grpPersonaggio = newGroup(mainFrame.get());
    grpSelezioneLivello = newGroup(mainFrame.get());
    grpGUI = newGroup(mainFrame.get());
    GUI = grpGUI;
    addConfetti(grpGUI);

    avviaAutoRicarica();
    gameProgress::loadPersonaggio();
    // The hero here wears the editor's muted colours.
    editorPersonaggio::carica();
    obbiettivi::load();
    // Reads the first level of the first chapter, so `lvls` and its first entry must not be empty.
    firstGame = gameProgress::progress().lvls.front().front() == 0;

    // A `currScn` of 0 shows the backdrop of chapter 1. A chapter without a backdrop gives null,
    // which the rest of the class has to test for.
    scenario = mirefall::scenario(std::max(gameProgress::progress().currScn, 1));
    if (scenario)
        scenario->init(grpBG);
    else
        addPlainBackdrop(grpBG);
    // Called here without an editor having been open, and before buildIcons() and buildButtons(),
    // so the controls are still null at this point.
    onAfterConfigurazione();

    buildIcons();
    news::start(*this);
    buildButtons();
    // aggiornaStats() uses the statistics, the battery and the buttons without null tests, so the
    // timer is made after them.
    refresh_ = util::makeTimer(
        100ms, [this] { aggiornaStats(); }, kForever);
    timedEvents::start(*this);
    if (util::state().goToConfigura) firstRun();

    util::state().aScene = this;
    animations::initFader(mainFrame);
    animations::fader()->alpha = 1;
    animations::fadeIn(kFadeIn);
    notifiche::init();
    util::state().isOnMenu = true;
    noteCountry();
    mostraPopupRecensioni();
}

void Menu::destroy() {
    // Events and news are ended first, while the menu is still whole, so that late server answers
    // do not reach a menu that has been taken down.
    timedEvents::stop(*this);
    news.lifetime.end();
    settings::hideIfShowed();
    if (scenario) scenario->free();
    discard(mainFrame);
    // Cleared only if it is still this menu, so that a scene registered in the meantime is kept.
    if (util::state().aScene == this) util::state().aScene = nullptr;
    util::state().isOnMenu = false;
    transitions::cancelAll();
    // Also stops the refresh, whose callback holds `this`.
    util::stopAllTimers();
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
            // The third layer, for example, grows to 1.3 and moves by -0.3 times the centre. A
            // point at the screen's centre c lands on 1.3c - 0.3c = c, so the zoom is centred on
            // the screen.
            const double step = kZoomPerLayer * static_cast<double>(i + 1);
            transition(scenario->gruppi[i].get(), {.x = -screen::centerX * step,
                                                   .y = -screen::centerY * step,
                                                   .scale = 1 + step,
                                                   .time = kZoomTime});
        }
    }
    if (personaggio) {
        // Ends a zoom that is still running, so that two transitions do not pull at the figure's
        // scale together.
        transitions::cancel(personaggio);
        transition(personaggio,
                   {.scale = scenario ? scenario->scalaCh : kCloseUpWithoutBackdrop, .time = kZoomTime});
    }
}

void Menu::zoomOut() {
    if (scenario) {
        for (const Ref<Group>& layer : scenario->gruppi)
            transition(layer.get(), {.x = 0, .y = 0, .scale = 1, .time = kZoomTime});
    }
    if (personaggio) {
        transitions::cancel(personaggio);
        // Also brings the figure back to the middle of the screen, which zoomIn() does not do.
        transition(personaggio, {.x = screen::centerX, .y = screen::centerY, .scale = 1, .time = kZoomTime});
    }
}

}  // namespace mirefall
