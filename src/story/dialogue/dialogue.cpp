/*
 * Shows a range of text rows one by one on the board and runs a callback at the end.
 * updateConversation fills the board with the first row and hands it two closures: finishLine, for
 * a tap, runs the row's events and starts the rest of the range, while goToLast, for a skip,
 * closes the board and runs the events of the rows left. Board, choices, close-up, hint and back
 * key claim share one state kept by the level. setUp has to build the board before a line can
 * show.
 */
#include "story/dialogue/dialogue.h"

#include "base/base.h"
#include "figures/boosts/risorse.h"
#include "figures/talkers.h"
#include "media/sound/soundMng.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"
#include "story/dialogue/closeUp.h"
#include "story/dialogue/conversazioni.h"
#include "ui/buttons/vibration.h"
#include "ui/popups/keyClaim.h"
#include "world/level.h"

namespace mirefall::dialogue {
namespace {

constexpr int kTextTapHint = 110;
constexpr double kHintGap = 20, kHintSize = 14;
constexpr Millis kHintDelay = 1000ms, kHintFade = 300ms;

struct Dialogue {
    ConversationBoard board;
    ConversationChoiceMng choices;
    LineCloseUp closeUp;
    Ref<Node> tapHint;
    /// While a line shows, the back key ends its stretch, as holding does.
    KeyClaim backKey;
};

Dialogue& state() {
    return level().state<Dialogue>();
}

void showTapHint() {
    // The timer may fire after the line has gone, and then there is nothing to hint at.
    if (!board().isShowed) return;
    const Ref<Group> hint = newGroup(level().realMainFrame, screen::centerX, board().bottom() + kHintGap);
    const Ref<OutlinedText> text = createOutlinedText(hint, kTextTapHint, 0, 0, kHintSize);
    newRect(hint, 0, text->height() / 2, text->width() + 12, text->height() + 4, kBlack.withAlpha(0.5))
        ->toBack();
    hint->alpha = 0;
    transition(hint, {.alpha = 1, .time = kHintFade});
    state().tapHint = hint;
}

void dropTapHint() {
    const Ref<Node> hint = std::exchange(state().tapHint, nullptr);
    if (!hint) return;
    // Stops a fade-in that may still be running, so that it does not work against the fade-out.
    transitions::cancel(hint);
    transitionAndRemove(hint, {.alpha = 0, .time = kHintFade});
}

/// "key>volume>loops>noRewind", as in a level's sound command.
void playRowSound(const std::string& suono) {
    doOnEnd(">" + suono);
    // Without a ">" find() gives npos, and the whole string is compared.
    if (suono.substr(0, suono.find('>')) == "sms") vibra(Vibration::notification);
}

void runEvent(Entity& object, const Record& event, int row) {
    if (event.maybeInteger("on") == row && object.exists()) object.invoke(event.text("method", ""));
}

void eseguiEventi(int row) {
    // An event may add objects or take them out.
    for (Entity* object : std::vector(level().oggetti)) {
        if (!object->hasDef) continue;
        if (const auto event = object->def.maybeRecord("evento")) runEvent(*object, *event, row);
        if (!object->def.flag("eventi")) continue;
        for (const Record& event : std::vector(object->def.list("eventi"))) runEvent(*object, event, row);
    }
}

// Rows 5 to 7 come through here as {5,7}, {6,7} and {7,7}; an absent `to` makes the comparison
// false, so a single line ends at once. The board is hidden and the back key released before the
// callback, which may show a new line that would otherwise be taken down.
void finishLine(LineRange lines, const Action& callBack) {
    dropTapHint();
    // An event can end the game, and freeing the board would then finish this line again.
    board().cleanCallback();
    eseguiEventi(lines.from);
    state().closeUp.hide();
    if (lines.from < lines.to) return updateConversation({lines.from + 1, lines.to}, callBack);
    board().hide();
    state().backKey.release();
    callBack();
}

// Covers the current row too, as its events have not run yet: a skip at 5 in {5,7} runs those of
// 5, 6 and 7. Unlike in finishLine, the callback comes before the events.
void goToLast(LineRange lines, const Action& callBack) {
    board().hide();
    state().backKey.release();
    state().closeUp.hide();
    dropTapHint();
    callBack();
    for (int row = lines.from; row <= lines.to.value_or(lines.from); ++row) eseguiEventi(row);
}

void stopHero() {
    Level& scene = level();
    // A turn under way is not cut short, but both sticks are reset either way.
    if (!scene.ch->isTurning()) scene.ch->smartStay();
    scene.joystick->reset();
    scene.levettaFuoco->reset();
}

void playReply(std::optional<LineRange> reply, Action callBack) {
    reply ? updateConversation(*reply, callBack) : callBack();
    soundMng::effetto("bottone").play();
}

}  // namespace

void setUp() {
    Level& scene = level();
    // Comes first, because it makes the group that escludiDaScreen is given below, and grpTop is
    // then raised above the new board.
    board().init(scene.contenitorediTutto);
    scene.grpTop->toFront();
    scene.escludiDaScreen.push_back(board().grp);
    board().onScreenTouched = [] {
        // TODO: close the open toast first, once there are toasts.
        if (board().skippable) board().executeCallback();
    };
    choices().onChoiceSelected = playReply;

    scene.updateConversation = [](int from, std::optional<int> to, Action onEnd) {
        updateConversation({from, to}, std::move(onEnd));
    };
    scene.nascondiConversazione = [] { board().hide(); };
    scene.converse = [](int from, std::optional<int> to, Entity* source, Action onEnd) {
        conversazioni::elabora({from, to}, source, std::move(onEnd));
    };
    scene.valutazione = conversazioni::valutazione;
}

void free() {
    state().backKey.release();
    board().free();
    // The last callback may have brought these up.
    choices().hide();
    state().closeUp.hide();
    discard(state().tapHint);
}

ConversationBoard& board() {
    return state().board;
}

ConversationChoiceMng& choices() {
    return state().choices;
}

void updateConversation(LineRange lines, Action callBack) {
    if (!board().isInit) return;
    risorse::free();
    stopHero();
    board().tutorialMode = gameProgress::tmp().tutorialMode;
    // The tutorial test comes first, so that its lines do not use up the hint's one showing.
    if (!board().tutorialMode && !std::exchange(util::state().tapInfoShown, true))
        util::makeTimer(kHintDelay, showTapHint);

    const Battuta row = txtMng::getBattuta(lines.from);
    if (!row.suono.empty()) playRowSound(row.suono);
    state().closeUp.show(row.PP);
    ConversationBoard::Line line{.statement = lines.from,
                                 .callBack = [lines, callBack] { finishLine(lines, callBack); },
                                 .goToLast = [lines, callBack] { goToLast(lines, callBack); }};
    if (!row.talkerId.empty()) {
        line.talkerLabel = personaggi::getLabel(row.talkerId);
        line.color = personaggi::getColor(row.talkerId);
    }
    board().updateConversation(std::move(line));
    // The tutorial's lines stay up through play, where the back key pauses.
    if (!board().tutorialMode) state().backKey.take([] { board().skipToEnd(); });
}

// On false `onEnded` is dropped uncalled, so the caller has to carry on by itself.
bool showConversation(const std::vector<ConversationChoiceMng::Option>& options, Hook<void(int)> onEnded) {
    if (util::state().isEvento) return false;
    choices().show(level().grpChoices, options, std::move(onEnded));
    return true;
}

// Goes through the tap handler, so a key pressed before the line is skippable has no effect.
void advance() {
    if (board().isShowed && !util::state().isPaused) board().onScreenTouched();
}

bool hidesGUI() {
    return (board().isShowed && !gameProgress::tmp().tutorialMode) || choices().isShowed();
}

}  // namespace mirefall::dialogue
