/*
 * Posts the result of an event and, while no answer comes, posts it again after a countdown shown
 * in a popup. Each answer either schedules one more attempt or ends everything through stop(),
 * which the popup's own action also calls when the player gives up. The result is gathered once at
 * the start, so all attempts send the same data.
 */
#include "play/endBoard/eventUpload.h"

#include "base/base.h"
#include "ui/ui.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr int kMostAttempts = 5, kCountdownSteps = 10;
// One second longer than the ten ticks of the countdown, so the last figure has been shown before
// the next attempt starts.
constexpr Millis kRetryDelay = 11000ms;
constexpr int kNoServerText = 79, kOfflineText = 201, kGiveUpText = 9;

std::string retryMessage() {
    return concat(txtMng::getStory(kNoServerText), "\n\n", txtMng::getStory(kOfflineText), "\n\n");
}

class EventUpload {
public:
    void start() {
        const Progress& progress = gameProgress::progress();
        result_ = {gameProgress::personaggio(), progress.nick, progress.c, level().quantiDolci};
        send();
    }

private:
    void send() {
        tambAPI::postProgressiEvento(result_, lifetime_.guard([this](bool answered) { onAnswer(answered); }));
    }

    void onAnswer(bool answered) {
        if (level_.isClosed()) return;
        // The attempt is counted inside this log call, and the test below relies on it: without
        // the increment the retries would have no end. The fifth failure makes it 5 and falls
        // through to the closing steps.
        print(std::string(37, '-'), "Salvataggio....\t", ++attempts_, '\t', kMostAttempts, '\t',
              answered ? "200" : "-", "\t<dati>");
        if (!answered && attempts_ < kMostAttempts) return retry();
        discard(popup_);
        stop();
        print(answered ? "Risultato evento salvato su server!" : "Salvataggio fallito... Mi arrendo");
    }

    void retry() {
        print("Salvataggio fallito... Riprovo...");
        // Created at the first failure and reused by later ones, so an upload that succeeds at
        // once shows no popup.
        if (!popup_) showPopup();
        const auto showSeconds = [this](TimerEvent event) {
            popup_->messaggio->setText(concat(retryMessage(), kCountdownSteps - event.count));
        };
        countdown_ = util::makeTimer(1000ms, showSeconds, kCountdownSteps);
        retrying_ = util::makeTimer(kRetryDelay, [this] { send(); });
    }

    void showPopup() {
        popup_ = createCoolPopup(level_.grpTop, retryMessage(), [this] {
            print("Salvataggio annullato da utente");
            stop();
            level_.vaiMenuQuandoPuoi = true;
        });
        popup_->keys.take({});
        popup_->actionsBlocker->actionsBlockerAction = {};
        popup_->exitBtn->setText(kGiveUpText);
    }

    void stop() {
        countdown_.cancel();
        retrying_.cancel();
        lifetime_.end();
    }

    Level& level_ = level();
    tambAPI::EventResult result_;
    int attempts_ = 0;
    Ref<MessagePopup> popup_;
    Timer countdown_, retrying_;
    Lifetime lifetime_;
};

}  // namespace

void uploadEventResult() {
    // Answers and timers come back to the object long after this call, so it is kept in the
    // level's state and not in a local variable.
    level().state<EventUpload>().start();
}

}  // namespace mirefall
