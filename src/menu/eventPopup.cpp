// The events popup: who leads the running event and what the prize pool holds, the rules, the claim of the
// winner, and the way into the event's level.
#include "base/base.h"
#include "base/server/tambAPI.h"
#include "figures/hero/heroLook.h"
#include "media/sound/soundMng.h"
#include "menu/menu.h"
#include "menu/playPopup.h"
#include "menu/timedEvents.h"
#include "platform/platform.h"
#include "screens/account.h"
#include "ui/ui.h"

namespace mirefall::timedEvents {
namespace {

using menuPopup::addPicture, menuPopup::PopupGioco;

constexpr int kTitleText = 4, kNoServerText = 79, kClaimText = 905;
constexpr int kRulesTexts[] = {627, 628, 629};
constexpr int kLeaderText = 630, kLogInText = 631, kPoolText = 632, kRecordText = 633, kClosingText = 634;
// The two values of `stato_evento` that are told apart here. With another value the status line
// shows the countdown.
constexpr int kOverState = 0, kClosingState = 1;
/// The level that the simulator's test button enters.
constexpr int kSimulatorEvent = 624, kSimulatorCoins = 3;
constexpr double kExitDrop = 100;
constexpr double kTextSize = 16;
constexpr Color kTextColour = Color::grey(0.985);
constexpr Vec2 kFramePlace{-280, -20}, kClaimPlace{-200, 70};
constexpr double kFrameSide = 130, kFrameStroke = 2;
constexpr double kLeaderScale = 3.5;
constexpr Vec2 kLeaderOffset{-20, 200};
constexpr Gradient kFrameFill{{0.525, 0.525, 0.3192}, {0.318, 0.318, 0.3152}};

/// The loading overlay goes when the answer comes, also when the menu that asked has gone.
template <class Answer, class F>
auto afterLoading(F then) {
    // `then` is owned by the wrapper, and hideLoading() comes first, so the overlay goes even
    // where `then` is guarded and does nothing.
    return [then = std::move(then)](Answer answer) mutable {
        hideLoading();
        then(answer);
    };
}

bool isOver(const tambAPI::King& king) {
    return king.stato_evento == kOverState;
}
bool isClosing(const tambAPI::King& king) {
    return king.stato_evento == kClosingState;
}
bool canClaim(const tambAPI::King& king) {
    return isOver(king) && king.puo_riscuotere;
}

/// A left-aligned block of text whose top left corner is at (`x`, `y`).
Ref<OutlinedText> addBlock(Group* body, const std::string& text, Vec2 topLeft, double width, double height) {
    // The text is placed by its horizontal middle, hence the half width: the leader's block, with
    // left edge -125 and width 160, is created at x = -45. The y is passed on as it is.
    const Ref<OutlinedText> block = createOutlinedText(body, text, topLeft.x + width / 2, topLeft.y,
                                                       kTextSize, width, height, Align::left);
    block->setFillColor(kTextColour);
    return block;
}

void addLeader(Group* body, const tambAPI::King& king) {
    createOutlinedText(body, concat(txtMng::getStory(kLeaderText), ':'), -200, -110, kTextSize)
        ->setFillColor(kTextColour);
    // The mount is 132 units a side for a frame of 130, so that its stroke shows round the
    // portrait.
    const Ref<Shape> mount =
        newRect(body, kFramePlace.x, kFramePlace.y, kFrameSide + kFrameStroke, kFrameSide + kFrameStroke);
    mount->setGradient(kFrameFill);
    mount->setStroke(kBlack, kFrameStroke);
    const Ref<Container> frame = newContainer(body, kFrameSide, kFrameSide);
    frame->setPosition(kFramePlace.x, kFramePlace.y);
    // A king without a look leaves the frame empty. The name and haul below are decided
    // separately, so text can show beside an empty frame.
    if (king.aspetto_personaggio) {
        const Ref<SmartSprite> leader = personaggi::generaPersonaggio(*king.aspetto_personaggio, frame.get());
        leader->setScale(kLeaderScale);
        // The figure is a child of the frame, so this offset counts from the frame's place and not
        // from the middle of the popup.
        leader->setPosition(kLeaderOffset.x, kLeaderOffset.y);
    }
    // A leader's name without his haul is no leader to show.
    if (king.nome_personaggio.empty() || !king.record_monete) return;
    addBlock(body,
             concat(king.nome_personaggio, "\n\n",
                    txtMng::getStory(kRecordText, concat('\n', *king.record_monete)), "\n\n",
                    txtMng::getStory(kPoolText, concat('\n', king.montepremi))),
             {-125, -80}, 160, 120);
}

void addRules(Group* body) {
    std::string rules;
    // The texts follow the order of kRulesTexts. `rules` is still empty at the first one, which
    // therefore gets no blank line before it.
    for (const int id : kRulesTexts) rules += concat(rules.empty() ? "" : "\n\n", txtMng::getStory(id));
    createOutlinedText(body, rules, 200, -90, kTextSize, 220, 195)->setFillColor(kTextColour);
}

/// The developer's simulator plays one event whatever the server says.
void simulateEvent() {
    // The two fields are set together because play() may go on to show `descrizioneEvento` in a
    // message.
    util::state().evento = kSimulatorEvent;
    util::state().descrizioneEvento = txtMng::getStory(kSimulatorEvent);
}

void noServer(Menu& menu) {
    createCoolPopup(menu.grpGUI, kNoServerText);
}

// `popup` is a Ref held by the callback, so it can still be asked whether it is live when the
// answer comes. `montepremi` is the amount the popup was built with; it is not read again from the
// server.
void claim(Menu& menu, Ref<PopupGioco> popup, int montepremi) {
    // This test stands before showLoading(), since no request follows that would take the overlay
    // down again.
    if (tambAPI::chiave().empty()) return void(createCoolPopup(menu.grpGUI, kLogInText));
    showLoading();
    // The pool is the player's once the server says so, even should the menu have gone by then.
    tambAPI::postRiscuotiKing([popup, montepremi](bool answered) {
        hideLoading();
        // A failed claim changes nothing: the popup stays open with its button, and the player can
        // try again.
        if (!answered) return;
        gameProgress::progress().money += montepremi;
        gameProgress::save();
        if (!isLive(popup)) return;
        popup->chiudi();
        soundMng::effetto("coins").play(0.5);
        soundMng::effetto("premio").play(0.5);
        // Menu::create makes this emitter, leaves it stopped and shares it through util::state().
        // The test covers the case where there is none.
        if (const Ref<Emitter>& confetti = util::state().coriandoli) confetti->start();
    });
}

void enterLevel(Menu& menu) {
    // Checked before `isEvento` is set, so that a refusal does not leave the event mode on in a
    // menu that stays.
    if (!checkVersione()) return;
    util::state().isEvento = true;
    menu.goToGame();
}

// Three outcomes, tried in this order. A running event and a player with a key lead straight to
// the level. An event that is not running, is over or is closing gives its description with the
// event label's text. What remains is a running event without a key: with `stato_evento` 2, say,
// the player is asked to log in, while with 1 the message of the second case comes first.
void play(Menu& menu, PopupGioco& popup, const tambAPI::King& king) {
    const bool isRunning = menu.eventi.isRunning || device::info().isSimulator;
    // This has to come before the branches, as the message below reads the description that it
    // sets.
    if (device::info().isSimulator) simulateEvent();
    if (isRunning && !tambAPI::chiave().empty()) return enterLevel(menu);
    if (!isRunning || isOver(king) || isClosing(king))
        return void(createCoolPopup(
            menu.grpGUI, concat(util::state().descrizioneEvento, "\n\n", menu.eventi.label->text())));
    // The popup is closed before the account screen opens in the same group, so the two do not lie
    // over each other. The Ref keeps it at hand until the player answers.
    createCoolPopup(menu.grpGUI, kLogInText, [&menu, popup = Ref<PopupGioco>(&popup)] {
        popup->chiudi();
        accountMng::show(menu.grpGUI);
    });
}

void askToPlay(Menu& menu, PopupGioco& popup, const tambAPI::King& king) {
    showLoading();
    // Two things can go during the wait, and each has its own test: the lifetime guard covers the
    // menu, isLive() the popup. `king` is copied into the callback because the reference may not
    // last until the answer. The guard lies inside afterLoading, so that the overlay is hidden in
    // either case.
    tambAPI::isServerAvailable(afterLoading<bool>(
        menu.eventi.lifetime.guard([&menu, popup = Ref<PopupGioco>(&popup), king](bool answered) {
            if (!answered) return noServer(menu);
            if (isLive(popup)) play(menu, *popup, king);
        })));
}

/// The developer's two shortcuts.
void addSimulatorButtons(Menu& menu, Group* body) {
    createCoolButtonMenu(
        std::string("Simula partita"),
        [] {
            // Sends a haul of kSimulatorCoins for the present hero without a level being played.
            const Progress& progress = gameProgress::progress();
            tambAPI::postProgressiEvento(
                {gameProgress::personaggio(), progress.nick, progress.c, kSimulatorCoins}, {});
        },
        -200, -170, body);
    createCoolButtonMenu(
        std::string("Testa gioco"),
        [&menu] {
            // Goes straight in, without the version check, the key or the server question that the
            // play button goes through.
            simulateEvent();
            util::state().isEvento = true;
            menu.goToGame();
        },
        200, -170, body);
}

void build(Menu& menu, const tambAPI::King& king) {
    State& events = menu.eventi;
    // The closing action undoes what build() sets on the shared state. If `isPopupOpen` stayed
    // true, openPopup() would refuse from then on, and a remaining `onUpdate` would go on writing
    // to a label of the closed popup.
    const Ref<PopupGioco> popup = newNode<PopupGioco>(
        menu.grpGUI,
        [&events] {
            events.isPopupOpen = false;
            events.onUpdate = {};
        },
        kExitDrop);
    events.isPopupOpen = true;
    Group* body = popup->body;
    addPicture(body, "popupBg4", 0, -10, 2.5)->setFillColor(menuPopup::coloreBox());
    // One sheet at x = -200 for the leader and one at x = 200 for the rules.
    for (const double side : {-1.0, 1.0}) addPicture(body, "foglio", side * 200, 20, 3);
    popup->addVeil(1.5);
    ordaMani(body, false, {});

    addLeader(body, king);
    // Empty until `onUpdate` is first called. The label and a copy of `king` live in that
    // callback, which chooses the text at each call.
    const Ref<OutlinedText> status = addBlock(body, std::string(), {-220, 60}, 240, 120);
    events.onUpdate = [status, king](const std::string& countdown) {
        if (canClaim(king))
            status->setText(std::string());
        else if (isClosing(king))
            status->setText(kClosingText);
        else
            status->setText(countdown);
    };
    // The same test empties the status line above, because the claim button takes nearly the same
    // place on the left sheet.
    if (canClaim(king)) {
        // On a plate, as the popup's own buttons are, so that the hands do not show through.
        newRect(body, kClaimPlace.x, kClaimPlace.y, MenuButton::kDefaultWidth, MenuButton::kHeight,
                kBlack.withAlpha(0.9));
        bottoneGiallo(createCoolButtonMenu(
            kClaimText, [&menu, popup, pool = king.montepremi] { claim(menu, popup, pool); }, kClaimPlace.x,
            kClaimPlace.y, body));
    }
    menuPopup::addTitle(body, kTitleText, -165);
    addRules(body);
    popup->addButtons([&menu, popup, king] { askToPlay(menu, *popup, king); });
    if (device::info().isSimulator) addSimulatorButtons(menu, body);
}

}  // namespace

void openPopup(Menu& menu) {
    State& events = menu.eventi;
    // `button` must exist by now: Menu::buildButtons() has it made through
    // timedEvents::buildButton().
    if (events.button->disabled() || events.isPopupOpen || isLoading()) return;
    // Raised before the request, so that a second tap during the wait is stopped by isLoading()
    // above.
    showLoading();
    tambAPI::getKing(afterLoading<const std::optional<tambAPI::King>&>(
        events.lifetime.guard([&menu](const std::optional<tambAPI::King>& king) {
            // Nothing has been built at this point and `isPopupOpen` is still false, so the player
            // can tap again.
            if (!king) return noServer(menu);
            // Tested again because the answer comes later than the first test. build() sets the
            // flag, so a second answer does not put a second popup on top.
            if (!menu.eventi.isPopupOpen) build(menu, *king);
        })));
}

}  // namespace mirefall::timedEvents
