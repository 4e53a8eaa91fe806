/*
 * Runs the account screen, an overlay with one form that serves creation, log-in, deletion and
 * password reset. A player without a token first sees a choice laid over the form, and the choice
 * sets the mode that confirm sends. Server replies pass through heard, which shows the outcome and
 * lets only a success go on. Creation then stores the token and closes, log-in also fetches the
 * account's progress, and deletion resets the device to a new game. The token in tambAPI::chiave()
 * decides what the screen shows when it opens.
 */
#include "screens/account.h"

#include "base/base.h"
#include "base/save/battery.h"
#include "base/services/notifiche.h"
#include "platform/core/utf8.h"
#include "platform/platform.h"
#include "story/obbiettivi.h"
#include "ui/ui.h"

namespace mirefall::accountMng {

// The codes 101 to 104 are judged before the step, so they fail even an answer that carries a
// token. A missing status counts as 200: a deletion answered by a JSON object without status gives
// 16, one with status 500 gives 79.
int answerText(Step step, const std::optional<tambAPI::AccountAnswer>& answer) {
    constexpr int kHttpOk = 200;
    if (!answer) return kNoAnswerText;
    switch (answer->status.value_or(kHttpOk)) {
        case 101: return kNoAnswerText;
        case 102: return kTakenText;
        case 103:
        case 104: return kRefusedText;
        default: break;
    }
    if (step == Step::deletion) {
        const bool said200 = answer->status.value_or(kHttpOk) == kHttpOk;
        return answer->isObject && said200 ? kDoneText : kNoAnswerText;
    }
    return answer->token.empty() ? kNoAnswerText : kDoneText;
}

namespace {

constexpr int kTitleText = 80, kChoiceText = 83, kCreateText = 84, kLogInText = 85, kEmailText = 86,
              kPasswordText = 87, kDeleteText = 91, kNotAnAddressText = 94, kBackText = 50;
constexpr int kDeleteQuestionText = 77, kYesText = 18, kNoText = 19, kCloseText = 49;
constexpr int kResetLinkText = 5007, kResetMessageText = 5004, kResetButtonText = 5003;
constexpr int kMailFirstLineText = 5005, kMailSecondLineText = 5006;

constexpr int kFieldLimit = 50, kShortestAddress = 2, kShortestPassword = 6;
constexpr double kButtonWidth = 180, kFieldWidth = 300, kFieldHeight = 24;
constexpr double kFormX = screen::centerX;
constexpr double kTitleY = 22, kEmailLabelY = 70, kEmailY = 100, kPasswordLabelY = 126, kPasswordY = 156;
constexpr double kResetY = 182, kMessageY = 210, kActionY = 262, kBackY = 318;
constexpr Color kLabelGrey = Color::grey(0.7), kLinkColour{0.975, 0.62, 0.42};
constexpr Color kFailureColour{1, 0.3, 0.25}, kDoneColour{0.4, 1, 0.4};
constexpr double kResetPopupScale = 1.2, kResetButtonScale = 0.92, kResetMessageSize = 11;

// Kept in the run's state, so that isOpened can answer without a pointer to the overlay.
struct Opened {
    bool isOpened = false;
};

// Stays none until the player chooses, and confirm sends nothing in that state.
enum class Mode { none, creating, loggingIn };

bool isLoggedIn() {
    return !tambAPI::chiave().empty();
}

/// Keeps the token where the server client and the next start find it.
void storeAccount(const std::string& email, const std::string& token) {
    Settings& settings = gameProgress::settings();
    settings.nick = email;
    settings.chiaveAPI = token;
    tambAPI::chiave() = token;
    gameProgress::saveSettings();
}

/// The texts name the hero as the progress now does.
void reloadLanguage() {
    txtMng::loadLang(gameProgress::settings().lang);
    onLanguageChanged();
}

void reloadScene() {
    if (GameScene* scene = util::state().aScene) scene->reload();
}

// The form is always built, even under the choice or for a logged-in player, because refresh
// touches its buttons and link in each case. Replies and timers capture this, so dispose has to
// end the timer and the guards before the object goes.
class Account : public Overlay {
public:
    // A snapshot taken before the body runs, since buildForm already reads it. Only forgetAccount
    // changes it later; a successful log-in or creation closes the screen instead.
    Account() : loggedIn_(isLoggedIn()) {
        runState<Opened>().isOpened = true;
        // A touch that begins outside the fields takes the keyboard focus away from them.
        actionsBlocker->actionsBlockerAction = [](const TouchEvent& event) {
            if (event.phase == TouchPhase::began) setKeyboardFocus(nullptr);
        };
        const Ref<Picture> bg =
            createNewImage("lib/img/scenes/menu/bgPopup.png", screen::centerX, screen::centerY, this);
        bg->setSize(screen::width, screen::height);
        bg->setFillColor(Color::grey(0.5));

        buildForm();
        if (loggedIn_)
            showAccount();
        else
            buildChoice();
        // The visibility of the buttons is polled rather than tied to each edit, so a change to
        // either field shows up without a callback of its own.
        loop_ = util::makeTimer(
            1ms, [this] { refresh(); }, kForever);
        // Applied once at once, so that the screen does not slide in with buttons that should be
        // hidden.
        refresh();
        slideIn();
    }

    void close() override {
        // Polling stops as soon as closing begins; dispose cancels it too, for an end that does
        // not come through here.
        loop_.cancel();
        Overlay::close();
    }

private:
    void buildForm() {
        title_ = createOutlinedText(this, kTitleText, kFormX, kTitleY, 24, 700, 32);
        emailLabel_ = createOutlinedText(this, kEmailText, kFormX, kEmailLabelY, 16, kFieldWidth);
        emailLabel_->setFillColor(kLabelGrey);
        email_ = creaTextField(this, kFormX, kEmailY, kFieldWidth, kFieldHeight);
        email_->setLimit(kFieldLimit);
        email_->cambiaInputType(InputType::email);
        // The saved address is filled in before onTextUpdated is set, so it does not count as the
        // player's input.
        email_->setText(gameProgress::settings().nick);
        email_->onTextUpdated = [this](bool valid) { onEmailInput(valid); };

        passwordLabel_ = createOutlinedText(this, kPasswordText, kFormX, kPasswordLabelY, 16, kFieldWidth);
        passwordLabel_->setFillColor(kLabelGrey);
        password_ = creaTextField(this, kFormX, kPasswordY, kFieldWidth, kFieldHeight);
        password_->setLimit(kFieldLimit);
        // Toggled once here; from then on toggleMask flips the mask and the eye pictures together,
        // which keeps the two in step.
        password_->mascheraOnOff();
        if (!loggedIn_) buildEye();
        // Return goes on from the address to the password, and from there sends the form.
        email_->realTextField->onInput.add([this](InputPhase phase) {
            if (phase == InputPhase::submitted) password_->focus();
        });
        // The same condition as the button's visibility, since the key can arrive while the button
        // is hidden.
        password_->realTextField->onInput.add([this](InputPhase phase) {
            if (phase == InputPhase::submitted && isFilled()) confirm();
        });

        resetLink_ = createOutlinedText(this, kResetLinkText, kFormX, kResetY, 14, kFieldWidth);
        resetLink_->setFillColor(kLinkColour);
        createButton(resetLink_->testo, [this] { openReset(); });
        message_ = createOutlinedText(this, "", kFormX, kMessageY, 16, 600, 40);

        // This button and confirm_ share one place. They never show together, because refresh
        // shows this one only when logged in and isFilled demands the opposite.
        delete_ = createCoolButtonMenu(
            kDeleteText, [this] { askDeletion(); }, kFormX, kActionY, this, kButtonWidth);
        confirm_ = createCoolButtonMenu(
            kDoneText, [this] { confirm(); }, kFormX, kActionY, this, kButtonWidth);
        createCoolButtonMenu(
            kBackText, [this] { backFromForm(); }, kFormX, kBackY, this, kButtonWidth);
    }

    void buildEye() {
        // Half of the 300 wide field plus 20 puts the eye 170 to the right of the centre.
        const double x = kFormX + kFieldWidth / 2 + 20;
        eyes_[0] = createNewImage("lib/img/scenes/menu/occhio.png", x, kPasswordY, this);
        eyes_[1] = createNewImage("lib/img/scenes/menu/occhio2.png", x, kPasswordY, this);
        eyes_[1]->isVisible = false;
        // Both pictures get the same action, so whichever is visible switches to the other.
        for (const Ref<Picture>& eye : eyes_) {
            eye->setScale(2);
            createButton(eye, [this] { toggleMask(); });
        }
    }

    void toggleMask() {
        password_->mascheraOnOff();
        std::swap(eyes_[0]->isVisible, eyes_[1]->isVisible);
    }

    /// The player holds an account: its address stands in place of the form.
    void showAccount() {
        for (Node* part : std::initializer_list<Node*>{title_.get(), emailLabel_.get(), email_.get(),
                                                       passwordLabel_.get(), password_.get()})
            part->isVisible = false;
        // Halfway between the address label and the password field, a little raised: (70 + 156) /
        // 2 - 16 = 97.
        const double y = (kEmailLabelY + kPasswordY) / 2 - 16;
        createOutlinedText(this, gameProgress::settings().nick, kFormX, y, 32, 700, 40);
        mode_ = Mode::loggingIn;
    }

    // A layer over the finished form, with its own background and blocker so that touches do not
    // reach the fields below. Choosing only hides it, and backFromForm can show it again without
    // rebuilding.
    void buildChoice() {
        choice_ = newGroup(this);
        const Ref<TapBlocker> blocker = disableTapping(choice_.get());
        blocker->coversAll = true;
        // The layer covers the overlay's own blocker, so it needs the same action to drop the
        // keyboard focus.
        blocker->actionsBlockerAction = actionsBlocker->actionsBlockerAction;
        const Ref<Picture> bg =
            createNewImage("lib/img/scenes/menu/bgPopup.png", screen::centerX, screen::centerY, choice_);
        bg->setSize(screen::width, screen::height);
        bg->setFillColor(Color::grey(0.5));
        createOutlinedText(choice_, kTitleText, kFormX, kTitleY + 30, 24, 700, 32);
        const Ref<OutlinedText> subtitle = createOutlinedText(choice_, kChoiceText, kFormX, 110, 16, 400, 90);
        subtitle->setFillColor(kLabelGrey);
        createCoolButtonMenu(
            kCreateText, [this] { choose(Mode::creating); }, kFormX - 110, 250, choice_, kButtonWidth);
        createCoolButtonMenu(
            kLogInText, [this] { choose(Mode::loggingIn); }, kFormX + 110, 250, choice_, kButtonWidth);
        createCoolButtonMenu(
            kBackText, [this] { close(); }, kFormX, 318, choice_, kButtonWidth);
    }

    void choose(Mode mode) {
        mode_ = mode;
        const int text = mode == Mode::creating ? kCreateText : kLogInText;
        title_->setText(concat(txtMng::getStory(kTitleText), " - ", txtMng::getStory(text)));
        confirm_->setText(text);
        choice_->isVisible = false;
        // The action held by keys follows the visible layer: back to the choice from the form,
        // close from the choice.
        keys.take([this] { backFromForm(); });
    }

    void backFromForm() {
        // With an account held, or one already created on this device, the way back leaves the
        // screen instead of returning to the choice.
        if (loggedIn_ || gameProgress::settings().accountCreato) return close();
        choice_->isVisible = true;
        message_->setText("");
        email_->setText("");
        password_->setText("");
        // The next address typed gets its one silent invalid update again.
        emailTouched_ = false;
        keys.take([this] { close(); });
    }

    // The first invalid update only clears the line, since an address is invalid while it is being
    // begun. From the second on the failure shows, until a valid update clears it. A valid one
    // does not use up the silent one.
    void onEmailInput(bool valid) {
        if (valid || !std::exchange(emailTouched_, true))
            message_->setText("");
        else
            say(kNotAnAddressText, kFailureColour);
    }

    bool isAddressReady() const {
        return utf8::length(email_->getText()) >= kShortestAddress && isEmailAddress(email_->getText());
    }

    // False for a logged-in player whatever the fields hold, which keeps confirm_ hidden and
    // Return without effect.
    bool isFilled() const {
        return !loggedIn_ && isAddressReady() && utf8::length(password_->getText()) >= kShortestPassword;
    }

    void refresh() {
        delete_->isVisible = loggedIn_;
        confirm_->isVisible = isFilled();
        resetLink_->isVisible = !loggedIn_ && isAddressReady();
    }

    void say(int text, Color colour) {
        message_->setText(text);
        message_->setFillColor(colour);
    }

    /// Shows what the answer means; true when the step goes on.
    bool heard(Step step, const std::optional<tambAPI::AccountAnswer>& answer) {
        hideLoading();
        const int text = answerText(step, answer);
        say(text, text == kDoneText ? kDoneColour : kFailureColour);
        return text == kDoneText;
    }

    void confirm() {
        // The loading test stops a second request while the first is still out, as when Return is
        // pressed twice.
        if (mode_ == Mode::none || isLoading()) return;
        showLoading();
        // Copied at sending, so that the address stored with the token is the one the server was
        // asked about, whatever the field holds by then.
        const std::string email = email_->getText();
        const Step step = mode_ == Mode::creating ? Step::creation : Step::login;
        const auto reply =
            alive_.guard([this, step, email](const std::optional<tambAPI::AccountAnswer>& answer) {
                if (!heard(step, answer)) return;
                if (step == Step::creation) {
                    // Set before storeAccount, whose saveSettings writes it together with the
                    // token.
                    gameProgress::settings().accountCreato = true;
                    storeAccount(email, answer->token);
                    gameProgress::save();
                    close();
                } else {
                    storeAccount(email, answer->token);
                    // The screen stays open after a log-in until the copy has come or failed;
                    // onLoggedIn closes it in both cases.
                    takeServerCopy();
                }
            });
        if (step == Step::creation)
            tambAPI::creaUtente(email, password_->getText(), reply);
        else
            tambAPI::login(email, password_->getText(), reply);
    }

    /// The account's own progress replaces this device's, whatever their counts of saves.
    void takeServerCopy() {
        // Shown again because heard has just hidden it.
        showLoading();
        waitsForCopy_ = true;
        // onDataChanged is a single shared slot. waitsForCopy_ records that this screen fills it,
        // so that dispose knows whether to empty it.
        gameProgress::onDataChanged() = alive_.guard([this] { onLoggedIn(); });
        gameProgress::caricaDalServer(false, alive_.guard([this] {
            // The log-in holds; the progress of this device stays until the account's can be fetched.
            print("The account's progress could not be fetched; the progress of this device stays.");
            onLoggedIn();
        }));
    }

    // Reached from both the success and the failure of the fetch. The slot is emptied before
    // saving, so that nothing done here can call back into this method. The language is loaded
    // after the progress has been settled, and the scene reloads last, once the overlay is gone.
    void onLoggedIn() {
        // Keeps the object alive through closeNow, which may drop the last other reference to it.
        const Ref<Account> held(this);
        waitsForCopy_ = false;
        gameProgress::onDataChanged() = nullptr;
        sospendiAutoRicarica();
        gameProgress::save(true);
        reloadLanguage();
        hideLoading();
        closeNow();
        reloadScene();
    }

    // Only the yes line leads to the request; the no line and the confirm action just hide the
    // question.
    void askDeletion() {
        popUp::show({.title = kDeleteQuestionText,
                     .lines = {{kYesText,
                                [this] {
                                    popUp::hide();
                                    deleteAccount();
                                }},
                               {kNoText, [] { popUp::hide(); }}},
                     .onConfirm = [] { popUp::hide(); },
                     .textForConfirm = "",
                     .textForClose = ""});
        if (KeySelector* keys = popUp::buttons()) keys->scrollUp();
    }

    // When the deletion fails, heard shows why and nothing on the device changes, so the player
    // stays logged in and can try again.
    void deleteAccount() {
        showLoading();
        tambAPI::eliminaUtente(alive_.guard([this](const std::optional<tambAPI::AccountAnswer>& answer) {
            if (heard(Step::deletion, answer)) forgetAccount();
        }));
    }

    /// Back to a fresh game on this device, as if the tutorial had just been played.
    void forgetAccount() {
        const Ref<Account> held(this);
        sospendiAutoRicarica();
        Settings& settings = gameProgress::settings();
        settings.nick.clear();
        // storeAccount wrote the token to two places, and both must be emptied: the settings would
        // bring it back at the next start, the client would go on using it now. Doing so first
        // means that newGame and save already run without an account.
        settings.chiaveAPI.clear();
        tambAPI::chiave().clear();
        loggedIn_ = false;
        obbiettivi::unload();
        gameProgress::newGame();
        gameProgress::save();
        gameProgress::newSettings();
        // Fetched anew, since newSettings has run after the reference above was taken.
        gameProgress::settings().tutorial = true;
        gameProgress::saveSettings();
        // The fresh settings have reminders off, so the account's warnings go with the rest.
        notifiche::cancellaAccount();
        reloadLanguage();
        closeNow();
        reloadScene();
    }

    // Offered only while the address is ready and nobody is logged in. The address is copied when
    // the popup opens, and the popup closes without waiting for an answer to the mail request.
    void openReset() {
        const Ref<MessagePopup> popup = createCoolPopup(this, kResetMessageText, {}, kResetPopupScale);
        popup->messaggio->testo->setFontSize(kResetMessageSize);
        popup->exitBtn->setText(kCloseText);
        const std::string email = email_->getText();
        const Ref<MenuButton> send = createCoolButtonMenu(
            kResetButtonText,
            [popup = popup.get(), email] {
                tambAPI::resetPassEmail(
                    email, txtMng::getStory(kResetButtonText),
                    {txtMng::getStory(kMailFirstLineText), txtMng::getStory(kMailSecondLineText)});
                popup->esci();
            },
            0, popup->exitBtn->y() - MenuButton::kHeight - 10, popup);
        // Undoes the popup's own scale: 0.92 / 1.2 is about 0.77, which the popup enlarges back to
        // 0.92.
        send->setScale(kResetButtonScale / kResetPopupScale);
    }

    void dispose() override {
        loop_.cancel();
        // Emptied only when this screen filled it, so that a callback set by others is left alone.
        if (waitsForCopy_) gameProgress::onDataChanged() = nullptr;
        alive_.end();
        // Cleared here and not in close, so show does nothing while a closing screen still exists.
        runState<Opened>().isOpened = false;
        Overlay::dispose();
    }

    bool loggedIn_;
    Mode mode_ = Mode::none;
    bool emailTouched_ = false, waitsForCopy_ = false;
    Ref<OutlinedText> title_, emailLabel_, passwordLabel_, resetLink_, message_;
    Ref<TextField> email_, password_;
    std::array<Ref<Picture>, 2> eyes_;
    Ref<MenuButton> delete_, confirm_;
    Ref<Group> choice_;
    Timer loop_;
    Lifetime alive_;
};

}  // namespace

void show(Group* parent) {
    if (isOpened()) return;
    newNode<Account>(parent);
}

bool isOpened() {
    return runState<Opened>().isOpened;
}

}  // namespace mirefall::accountMng
