/*
 * Runs the options overlay, from building its rows to saving what they changed. show() builds it
 * above the screen and slides it in, sbiadisciEChiudi() slides it out, and hide() takes it down,
 * either after that slide or at once. These functions and the rows' handlers share one State:
 * isShowed keeps a second overlay from opening, and isClosing keeps the slide out from starting
 * twice. Each way of closing ends in hide(), which saves the settings and runs the caller's
 * onClose.
 */
#include "screens/options/settings.h"

#include "base/base.h"
#include "base/save/basicsettings.h"
#include "base/services/notifiche.h"
#include "media/images/animations.h"
#include "media/images/imgLoader.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "platform/platform.h"
#include "screens/options/links.h"
#include "screens/options/panels.h"
#include "screens/options/soluzioni.h"
#include "ui/ui.h"
#include "world/level.h"

namespace mirefall::settings {
namespace {

constexpr int kTitleText = 7, kConfirmText = 17;
constexpr int kLanguageText = 53, kAudioText = 59, kNotificationsText = 48, kVibrationText = 56,
              kGiveUpText = 9;
constexpr int kContactsText = 57, kCreditsText = 82, kWalkthroughText = 58, kPrivacyText = 81,
              kRestartText = 76;

constexpr double kTitleY = 42, kFirstRowY = 105, kRowGap = 55, kColumnX = 110, kSideLabelX = 62;
constexpr double kRowWidth = 200, kRowIconX = 80;
constexpr Millis kSlideInTime = 200ms, kSlideOutTime = 250ms;
constexpr double kSoundVolume = 0.5;
constexpr Color kRed{0.95, 0.2, 0.15}, kSideGrey = Color::grey(0.531);
constexpr Gradient kWalkthroughFill{{0.5, 0.3, 0, 0.9}, {0, 0, 0, 0.5}};

// Filled by show() and emptied by hide(). The whole overlay hangs on grp, which is what slides.
// Its child grpLvl1 holds the rows and the audio panel, while the language grid and the popups go
// on grp itself.
struct State {
    bool isShowed = false, isClosing = false;
    Caller caller;
    Ref<Group> grp, grpLvl1;
    Ref<TapBlocker> blocker;
    Ref<MenuButton> lingua;
    Ref<LanguageGrid> grid;
    KeyClaim keys;
    Timer closing;
};

State& state() {
    return runState<State>();
}

/// The level under the overlay, or null on the menu.
const Level* levelBelow() {
    return util::state().isOnMenu ? nullptr : currentLevel();
}

void confirm(Action hook) {
    askYesNo(kConfirmText, std::move(hook));
}

void addBackdrop(Group* grp, std::string_view path) {
    const Ref<Shape> image = createNewImage(path, screen::centerX, screen::centerY, grp);
    image->setScale(3);
    image->setFillColor(Color::grey(0.5));
    if (path.ends_with("popupBg.png")) disableTappingObj(image);
}

void addHeading(Group* grp) {
    const Ref<OutlinedText> title = createOutlinedText(grp, kTitleText, screen::centerX, kTitleY - 11, 18);
    title->setFillColor(kWhite);

    std::string version = "V: " + device::info().appVersion;
    const double versionX = screen::centerX + kSideLabelX - (util::isIos() ? 30 : 0);
    const Ref<Label> label = createResizedLabel(grp, version, versionX, kTitleY - 7, Align::left, 12);
    // Fixed at its left end, so that a longer version grows away from the title. The level's
    // number on the other side is fixed at its right end for the same reason.
    label->anchorX = 0;
    label->setFillColor(kSideGrey);

    if (const Level* level = levelBelow()) {
        const Ref<Label> number =
            createResizedLabel(grp, util::formattaLvl(level->scn, level->lvl), screen::centerX - kSideLabelX,
                               kTitleY - 7, Align::right, 12);
        number->anchorX = 1;
        number->setFillColor(kSideGrey);
    }
}

/// The walkthrough row: it sways a little and shines, so that a stuck player notices it.
void decorateWalkthrough(MenuButton* row) {
    row->bg->setGradient(kWalkthroughFill);
    const Ref<Shape> icon = createNewImage("lib/img/socials/yt.png", kRowIconX, 0, row);
    icon->setFillColor(Color::grey(0.85));
    animations::glint(icon, {.size = 0.5, .speed = 2, .alpha = 1});
    row->setScale(1.05);
    row->rotation = -1;
    // Sways without end between the -1 set above and 1.
    transition(row,
               {.rotation = 1, .time = 3000ms, .easing = Easing::continuousLoop, .iterations = kForever});
}

void openWalkthrough() {
    const Level* level = levelBelow();
    if (!level) return;
    if (const auto address = soluzioni::link(level->scn, level->lvl))
        links::openAddress(*address, soluzioni::settingName(level->scn, level->lvl));
    else
        print("no walkthrough for level ", level->scn, ' ', level->lvl);
}

void notificationsChanged(bool on) {
    // A second record of the choice, beside the flag that the row has already flipped. It is saved
    // at once and does not wait for the overlay to close.
    basicsettings::settings().notificheOn = on ? 1 : 0;
    basicsettings::save();
    // Switching off ends here, so the permission is asked for only when reminders are wanted.
    if (!on) return notifiche::cancella();
    // The answer is not awaited: without the permission the reminders simply do not arrive.
    if (util::isAndroid()) device::requestPermission("android.permission.POST_NOTIFICATIONS");
    notifiche::init();
}

struct Row {
    int text;
    TouchAction action;
};

void addRows(Group* grp, bool hideExitGame) {
    State& s = state();
    const util::State& mode = util::state();
    const Level* level = levelBelow();
    // On the menu there is no level, and the tests after the first would read from it.
    const bool offersWalkthrough =
        level && !mode.isSopravvivenza && !mode.isEvento && soluzioni::link(level->scn, level->lvl);
    // `side` is -1 for the left column and 1 for the right: index 2 on the left lies 110 left of
    // the centre, at 105 + 2 * 55 = 215.
    const auto place = [](int side, int index) {
        return Vec2{screen::centerX + side * kColumnX, kFirstRowY + index * kRowGap};
    };
    const auto add = [&](int side, int index, const Row& row) {
        const Vec2 at = place(side, index);
        return createCoolButtonMenu(row.text, row.action, at.x, at.y, grp, kRowWidth);
    };

    // The grid is looked up when the button is pressed, because show() builds it only after the
    // rows.
    s.lingua = add(-1, 0, {kLanguageText, [] { state().grid->open(); }});
    add(-1, 1, {kAudioText, [] { openAudioPanel(state().grpLvl1); }});
    addSwitchRow(grp, kNotificationsText, &Settings::notifiche, place(-1, 2), notificationsChanged);
    // Moves on only if the vibration row is added, so the row after it leaves no gap: it gets
    // index 4, or 3 on a desktop.
    int nextOnLeft = 3;
    // A desktop cannot shake in the hand.
    if (!device::info().isDesktop)
        addSwitchRow(grp, kVibrationText, &Settings::vibra, place(-1, nextOnLeft++));
    if (!hideExitGame)
        add(-1, nextOnLeft, {kGiveUpText, [] { confirm(state().caller.goToMenu); }})
            ->testo->setFillColor(kRed);

    if (links::isSet(links::kCommunity) || links::isSet(links::kContactMail))
        add(1, 0, {kContactsText, [] { openContacts(state().grp); }});
    add(1, 1, {kCreditsText, [] { openCredits(state().grp); }});
    // The two rows share this place: the privacy link shows only where no walkthrough is offered.
    if (offersWalkthrough)
        decorateWalkthrough(add(1, 2, {kWalkthroughText, openWalkthrough}));
    else
        add(1, 2, {kPrivacyText, [] { links::open(links::kPrivacy); }});
    // The closing row comes last: at index 3, or at 4 below the restart row.
    int next = 3;
    if (!hideExitGame) {
        const Ref<MenuButton> restart =
            add(1, next++, {kRestartText, [] { confirm(state().caller.rigioca); }});
        restart->testo->setFillColor(kRed);
        newSmartSprite("iconaBatteria.png", "costo", restart, kRowIconX, 0);
    }
    const Ref<MenuButton> close = add(1, next, {kCloseText, [] { sbiadisciEChiudi(); }});
    // The look of the button to press: red, with a glint on its label.
    disabilitaBottone(close);
    abilitaBottone(close);
}

}  // namespace

void show(Caller caller) {
    State& s = state();
    if (s.isShowed) return;
    soundMng::effetto("pausaOn").play(kSoundVolume);
    s.isShowed = true;
    s.isClosing = false;
    // Stored before the rows are built, since their handlers take its actions from the state when
    // pressed.
    s.caller = std::move(caller);

    s.grp = newGroup(nullptr, 0, -kSlide);
    s.grpLvl1 = newGroup(s.grp);
    s.blocker = disableTapping(s.grpLvl1);
    s.blocker->coversAll = true;
    s.blocker->alpha = 0.25;
    s.blocker->isVisible = false;
    // The handler holds the blocker itself, as the state's reference is null again once hide() has
    // run.
    transition(s.grp, {.y = 0, .time = kSlideInTime, .delay = 1ms},
               [blocker = s.blocker] { blocker->isVisible = true; });
    addBackdrop(s.grpLvl1, "lib/img/scenes/menu/popupBg.png");
    addBackdrop(s.grpLvl1, "lib/img/scenes/menu/mani.png");

    s.keys.take([] { sbiadisciEChiudi(); });
    addHeading(s.grpLvl1);
    addRows(s.grpLvl1, s.caller.hideExitGame);
    // Picking a language hides the overlay at once, without the slide, so no row is left standing
    // in the old language.
    s.grid = newNode<LanguageGrid>(s.grp, [] { hide(); });
}

bool isShowed() {
    return state().isShowed;
}

bool sbiadisciEChiudi() {
    State& s = state();
    // isClosing is set only when the overlay is showing, as the first test ends the condition
    // otherwise. The answer is true in each case, also when there was nothing to close.
    if (!s.isShowed || std::exchange(s.isClosing, true)) return true;
    soundMng::effetto("pausaOff").play(kSoundVolume);
    s.blocker->rimuoviBlocco();
    s.blocker->isVisible = false;
    // Nothing on it may act again on the way out.
    const Ref<TapBlocker> shield = newNode<TapBlocker>(s.grp, nullptr);
    shield->coversAll = true;
    shield->isVisible = false;

    // Ends a slide in that is still running, which would otherwise move the group against this one
    // and show the blocker at its end.
    transitions::cancel(s.grp);
    transition(s.grp, {.y = -kSlide, .alpha = 0, .time = kSlideOutTime});
    // The timer lasts as long as the slide. It is kept in the state so that hide() can cancel it
    // when something else takes the overlay down sooner.
    s.closing = util::makeTimer(kSlideOutTime, [](TimerEvent) { hide(); });
    return true;
}

void hide() {
    State& s = state();
    s.closing.cancel();
    if (s.grp) s.grp->remove();
    // Dropped so that the state does not keep the removed nodes alive.
    s.grp = s.grpLvl1 = nullptr;
    s.blocker = nullptr;
    s.lingua = nullptr;
    s.grid = nullptr;
    // Covers what the switches, the sliders and the language grid changed in memory while the
    // overlay was open.
    gameProgress::saveSettings();
    s.isShowed = false;
    // The caller is taken out of the state before its hook runs, so none of its actions stay
    // behind. isShowed is false by then, so the hook already finds the overlay gone.
    const Action onClose = std::exchange(s.caller, {}).onClose;
    onClose();
    popUp::hide();
    s.keys.release();
}

void hideIfShowed() {
    // Without the test, hide() would save the settings and close popups even with no overlay open.
    if (isShowed()) hide();
}

}  // namespace mirefall::settings
