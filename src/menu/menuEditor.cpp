// The way from the menu into the character editor and back, and the first visit after the tutorial.
#include "base/base.h"
#include "figures/hero/heroLook.h"
#include "menu/badge.h"
#include "menu/menu.h"
#include "screens/editor/editorPersonaggio.h"
#include "ui/ui.h"

namespace mirefall {
namespace {

constexpr Millis kSlide = 250ms;
constexpr double kSlideAway = 1000;
constexpr double kHeroScale = 2, kHeroBelowCentre = 100;

constexpr int kEditorHintText = 108, kEditorHintMoreText = 109, kNowPlayText = 112;
constexpr Millis kHintDelay = 1000ms;
/// The play button waits off the screen, big, until the look is made.
constexpr double kPlayWaitingScale = 10, kPlayWaitingDrop = 500;
constexpr double kLabelPulse = 0.5;

struct Wobble {
    double rotation;
    Millis time;
};
// The swings halve and change sides (10, -5, 2.5) before coming to rest at 0, 235 ms in all; the
// last entry has to be 0 or the button would stay tilted.
constexpr Wobble kWobble[] = {{10, 100ms}, {-5, 75ms}, {2.5, 50ms}, {0, 10ms}};

/// The play button flies back to its row and wobbles there, and its label swells once.
Task bringPlayBack(Ref<MenuButton> button, double y) {
    // Each await lets its transition end before the next begins, so the button lands, then
    // wobbles, then the label swells.
    co_await transition(button, {.y = y, .scale = 1});
    for (const Wobble& step : kWobble)
        co_await transition(button, {.rotation = step.rotation, .time = step.time});
    OutlinedText* label = button->testo;
    // The label's own scale is read before it swells, so the last transition can return to it: a
    // label at 1.2 goes to 1.8 and back to 1.2.
    const double scale = label->xScale;
    co_await transition(label, {.scale = scale * (1 + kLabelPulse)});
    co_await transition(label, {.scale = scale});
}

}  // namespace

bool Menu::isEditorOpen() const {
    return isLive(editorControls);
}

void Menu::configura() {
    // The rest waits for the slide to end, so the hero is discarded once the group has moved away,
    // and isEditorOpen() turns true no sooner than that.
    transition(grpGUI, {.x = kSlideAway, .time = kSlide}, [this] {
        discard(hero);
        editorControls = editorPersonaggio::init({
            .mainFrame = mainFrame,
            .zoomIn =
                [this](Group* preview) {
                    personaggio = preview;
                    zoomIn();
                },
            .zoomOut =
                [this](Group* preview) {
                    personaggio = preview;
                    zoomOut();
                },
            .onClose =
                [this] {
                    personaggio = nullptr;
                    onAfterConfigurazione();
                    // The follow-up is emptied before it runs, so it happens once and a later
                    // visit to the editor does not repeat it. By then the menu group is visible
                    // again and sliding back.
                    if (const Action after = std::exchange(afterEditor_, nullptr)) after();
                },
        });
        // The hero was discarded above; clearing the flag makes onAfterConfigurazione() build a
        // new one that shows the look just chosen.
        filePersonaggioCaricato = false;
        grpGUI->isVisible = false;
    });
}

void Menu::onAfterConfigurazione() {
    grpGUI->isVisible = true;
    if (!filePersonaggioCaricato) {
        discard(hero);
        hero = personaggi::heroSprite(grpPersonaggio);
        hero->setScale(kHeroScale);
        hero->setPosition(screen::centerX, screen::centerY + kHeroBelowCentre);
        filePersonaggioCaricato = true;
    }
    transition(grpGUI, {.x = 0, .time = kSlide});
}

void Menu::firstRun() {
    badgeObbiettivi->isVisible = false;
    // The row is read before the button is moved, because bringPlayBack() needs the place to
    // return to.
    const double playRow = btnGioca->y();
    btnGioca->setScale(kPlayWaitingScale);
    btnGioca->translate(0, kPlayWaitingDrop);

    // Set before configura(), whose onClose handler picks it up.
    afterEditor_ = [this, playRow] {
        createCoolPopup(mainFrame, kNowPlayText,
                        [button = btnGioca, playRow] { bringPlayBack(button, playRow); });
    };
    configura();
    util::makeTimer(kHintDelay, [this] {
        // The hint comes after 1000 ms and the slide takes 250 ms, so the editor normally stands
        // by now. If the player has already left it, there is nothing to explain.
        if (!isEditorOpen()) return;
        editorControls->isVisible = false;
        createCoolPopup(mainFrame,
                        concat(Wording(kEditorHintText).str(), '\n', Wording(kEditorHintMoreText).str()),
                        [controls = editorControls] {
                            // The callback keeps its own reference to the controls, and they may
                            // have been removed by the time it runs, so they are tested first.
                            if (isLive(controls)) controls->isVisible = true;
                        });
    });
}

}  // namespace mirefall
