/*
 * Raises the game's own questions on the message sheet, most of them with two answers in place of
 * the exit button. Where a yes has to wait for the sheet to go, its effect is put in `onClose`
 * just before closing, so any other way out finds nothing to run. `checkVersione` instead halts
 * the game behind a sheet whose `close` does nothing.
 */
#include "ui/popups/prompts.h"

#include "base/base.h"
#include "base/util/version.h"
#include "platform/platform.h"
#include "ui/popups/messagePopup.h"
#include "ui/text/textField.h"

namespace mirefall {

namespace {

constexpr int kOkText = 16, kYesText = 18, kNoText = 19;
constexpr int kEnjoyingText = 440, kSuggestText = 441, kRateText = 442, kNotificationsText = 449;
constexpr int kTooOldText = 5001, kUpdateText = 5002;
constexpr int kLeaveText = 6101, kLeaveYesText = 6102, kLeaveNoText = 6103;

constexpr int kChaptersBeforeReview = 3;
constexpr int kSuggestionLimit = 250, kTooShortSuggestion = 10;
constexpr double kAnswerWidth = 104, kAnswerX = 58;

void openStore() {
    device::openUrl(gameSettings::storeAddress());
}

struct Answer {
    int text;
    Action action;
};

/// Puts two buttons in the place of the exit button, and gives their group.
Ref<Group> addAnswers(MessagePopup* popup, const Answer& left, const Answer& right) {
    popup->exitBtn->isVisible = false;
    // The group stands at the height of the hidden button, so the answers sit at y 0 within it.
    // With centres 58 to either side and a width of 104, a gap of 12 is left between them.
    Ref<Group> answers = newGroup(popup, 0, popup->exitBtn->y());
    createCoolButtonMenu(left.text, left.action, -kAnswerX, 0, answers, kAnswerWidth);
    createCoolButtonMenu(right.text, right.action, kAnswerX, 0, answers, kAnswerWidth);
    return answers;
}

// Asks in two steps on the same sheet: a no brings up a text field, a yes a button to the store.
// Closing it at the first question sends nothing, because `onClose` is set only after the no.
class ReviewPrompt : public MessagePopup {
public:
    ReviewPrompt() : MessagePopup(kEnjoyingText, {}, 1) {
        answers_ = addAnswers(this, {kNoText, [this] { askForSuggestion(); }},
                              {kYesText, [this] { askForRating(); }});
    }

private:
    void replaceQuestion(int text, double top, double height) {
        // Hidden and not removed, since the call comes from the action of a button inside
        // `answers_`.
        messaggio->isVisible = answers_->isVisible = false;
        createOutlinedText(this, text, 0, top, 16, 200, height);
    }

    void askForSuggestion() {
        replaceQuestion(kSuggestText, -72, 54);
        exitBtn->isVisible = true;
        const Ref<TextField> field = creaTextField(this, 0, 20, 200, 64);
        field->setLimit(kSuggestionLimit);
        // Runs however the sheet is closed, so the back key sends the suggestion too. Ten
        // characters are not enough, eleven are. The lambda holds its own reference to the field,
        // as the popup has been removed by then.
        onClose = [field] {
            if (utf8::length(field->getText()) > kTooShortSuggestion)
                tambAPI::postConsiglio(field->getText());
        };
    }

    void askForRating() {
        replaceQuestion(kRateText, -70, 116);
        const auto rate = [this] {
            openStore();
            esci();
        };
        createCoolButtonMenu(kOkText, rate, 0, exitBtn->y(), this);
    }

    Ref<Group> answers_;
};

class LeavePrompt : public MessagePopup {
public:
    LeavePrompt() : MessagePopup(kLeaveText, {}, 1) {
        // The yes acts at the press, without waiting for the sheet to slide away.
        addAnswers(this, {kLeaveNoText, [this] { esci(); }}, {kLeaveYesText, device::requestExit});
    }
};

class UpdatePrompt : public MessagePopup {
public:
    UpdatePrompt() : MessagePopup(kTooOldText, {}, 1) {
        exitBtn->isVisible = false;
        createCoolButtonMenu(kUpdateText, openStore, 0, 50, this);
    }
    // The back key and a tap beside the sheet both end in this virtual call, so with an empty body
    // neither takes the popup away.
    void close() override {}
};

}  // namespace

void mostraPopupNotifiche(Action startNotifications) {
    MessagePopup* popup = createCoolPopup(nullptr, kNotificationsText);
    const auto accept = [popup, startNotifications] {
        popup->onClose = [startNotifications] {
            gameProgress::settings().notifiche = true;
            gameProgress::saveSettings();
            startNotifications();
        };
        popup->esci();
    };
    addAnswers(popup, {kYesText, accept}, {kNoText, [popup] { popup->esci(); }});
}

void mostraPopupRecensioni() {
    // A reference, so that clearing it below changes the very settings that are then saved.
    bool& isDue = gameProgress::settings().flags.chiediRecensione;
    if (!gameProgress::serverSettings().chiediRecensioni || !isDue ||
        gameProgress::getLastScn() < kChaptersBeforeReview)
        return;
    // Cleared and saved before the prompt appears, so quitting without an answer does not bring
    // the question back.
    isDue = false;
    gameProgress::saveSettings();

    const Ref<Group> group = newGroup(nullptr);
    disableTapping(group);
    // The outer group blocks touches and would go on doing so after the sheet has gone, so it is
    // removed along with it.
    newNode<ReviewPrompt>(group)->onRemoved.add([group] { group->remove(); });
}

void askYesNo(const Wording& question, Action onYes) {
    MessagePopup* popup = createCoolPopup(nullptr, question);
    const auto yes = [popup, onYes] {
        popup->onClose = onYes;
        popup->esci();
    };
    addAnswers(popup, {kYesText, yes}, {kNoText, [popup] { popup->esci(); }});
}

void askToLeave() {
    const Ref<Group> group = newGroup(nullptr);
    disableTapping(group);
    newNode<LeavePrompt>(group)->onRemoved.add([group] { group->remove(); });
}

bool checkVersione() {
    if (util::isVersionSupported()) return true;

    // Timers and transitions are stopped before the popup is made: its drop from above is a
    // transition too, and `cancelAll` would end it.
    util::timersBrutalStop();
    transitions::cancelAll();
    resetButtonsCooldown();
    util::state().abort = true;
    newNode<UpdatePrompt>(newGroup(nullptr));
    print("versione troppo vecchia!");
    return false;
}

}  // namespace mirefall
