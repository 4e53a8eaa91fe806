/*
 * Shows lines of dialogue in a band at the top of the screen and reads taps and holds through an
 * invisible rectangle as large as the screen. `init` comes first; `updateConversation` then sets
 * the text, restarts the animations and stores the line's two callbacks. A short tap goes to
 * `onScreenTouched`, while a completed hold runs `goToLast_`. Both depend on `gesture_`, which
 * follows one finger at a time.
 */
#include "story/dialogue/conversationBoard.h"

#include "base/util/timers.h"
#include "platform/display/screen.h"
#include "platform/input/input.h"
#include "platform/time/clock.h"
#include "platform/time/transition.h"

namespace mirefall {
namespace {

constexpr double kBandTop = screen::minY - 10, kBandWidth = screen::width - 260;
constexpr double kBandPadding = 70, kBandStartPadding = 25;
constexpr double kTextWidth = screen::width - 300, kTextSize = 16;
constexpr double kHiddenY = -50;
constexpr double kBarWidth = 200, kBarHeight = 6;
constexpr Color kBarColor{1, 0.8, 0.5, 0.5};
constexpr double kHoldTolerance = 25;
constexpr Millis kFadeTime = 400ms, kLineTime = 250ms, kReadingTime = 1000ms;
constexpr Millis kHoldDelay = 200ms, kHoldTime = 1000ms, kBarFadeTime = 200ms;

Ref<Shape> newBar(Group* parent, double width, Color color) {
    // Anchored at its left end, so the bar grows to the right within a space centred on the
    // screen.
    Ref<Shape> bar = newRect(parent, screen::centerX - kBarWidth / 2, 0, width, kBarHeight, color);
    bar->anchorX = 0;
    bar->alpha = 0;
    return bar;
}

}  // namespace

void ConversationBoard::init(Group* parent) {
    catcher_ = newRect(parent, screen::centerX, screen::centerY, screen::width, screen::height);
    catcher_->isVisible = false;
    // An invisible rectangle still has to receive touches. It lies behind its siblings, so they
    // come first.
    catcher_->isHitTestable = true;
    catcher_->toBack();
    catcher_->onTouch.add([this](const TouchEvent& event) { return checkTap(event); });

    grp = newGroup(parent);
    grp->alpha = 0;
    bg_ = newRect(grp, screen::centerX, kBandTop, kBandWidth, 20);
    bg_->anchorY = 0;
    bg_->setGradient({kBlack, kBlack.withAlpha(0.5)});

    testiGrp_ = newGroup(grp);
    talker_ = createOutlinedText(testiGrp_, "", screen::centerX, 20, kTextSize, kTextWidth);
    line_ = createOutlinedText(testiGrp_, "", screen::centerX, 40, kTextSize, kTextWidth);

    barra_ = newBar(grp, 0, kBarColor);
    barraBg_ = newBar(grp, kBarWidth, kClear);
    barraBg_->setStroke(kBarColor, 1);
    skippable = isInit = true;
}

void ConversationBoard::free() {
    // Runs before the nodes go and while `isInit` is still true, without which `executeCallback`
    // does nothing.
    executeCallback();
    discard(grp);
    discard(catcher_);
    isInit = isShowed = false;
    cleanCallback();
}

void ConversationBoard::updateConversation(Line line) {
    skippable = false;
    if (!isShowed) show();

    line_->setText(line.statement);
    talker_->setText(line.talkerLabel.value_or(""));
    if (line.color) talker_->setFillColor(*line.color);
    transitions::cancel(testiGrp_);
    testiGrp_->setY(screen::minY + (line.talkerLabel ? 5 : 0));
    testiGrp_->alpha = 0;
    transition(testiGrp_, {.alpha = 1, .time = kLineTime});

    transitions::cancel(bg_);
    bg_->setHeight(line_->height() + kBandStartPadding);
    transition(bg_, {.height = line_->height() + kBandPadding, .time = kLineTime});
    resetBar();

    tmpCallback_ = std::move(line.callBack);
    goToLast_ = std::move(line.goToLast);
    // The previous line's timer would otherwise make this one skippable before its own second is
    // over.
    untilSkippable_.cancel();
    untilSkippable_ = util::makeTimer(kReadingTime, [this] { skippable = true; });
}

void ConversationBoard::show() {
    transitions::cancel(grp);
    transition(grp, {.y = 0, .alpha = 1, .time = kFadeTime});
    isShowed = true;
}

void ConversationBoard::hide() {
    if (!isInit) return;
    transitions::cancel(grp);
    transition(grp, {.y = kHiddenY, .alpha = 0, .time = kFadeTime});
    isShowed = false;
    cleanCallback();
    // A hold that outlived the line would end its stretch a second time.
    endGesture();
}

void ConversationBoard::executeCallback() {
    if (isInit) tmpCallback_();
}

void ConversationBoard::skipToEnd() {
    if (!isShowed || !goToLast_) return;
    // A hold in progress would otherwise complete later and call `goToLast_` again.
    endGesture();
    cleanCallback();
    goToLast_();
}

double ConversationBoard::bottom() const {
    return kBandTop + line_->height() + kBandPadding;
}

void ConversationBoard::resetBar() {
    for (Shape* bar : {barra_.get(), barraBg_.get()}) {
        transitions::cancel(bar);
        // This is 10 below the band's final edge, since the band itself starts 10 above the
        // screen.
        bar->setY(screen::minY + kBandPadding + line_->height());
        bar->alpha = 0;
    }
}

bool ConversationBoard::checkTap(const TouchEvent& event) {
    if (!isShowed) return false;
    if (event.phase == TouchPhase::began && !gesture_) beginGesture(event.id);
    // Other fingers are taken but ignored, and so is the rest of a touch whose gesture has ended.
    if (!gesture_ || gesture_->finger != event.id) return true;

    if (event.isOver()) {
        // Released after 900 ms it's a tap. The hold completes at 200 + 1000 = 1200 ms, so a
        // release at 1100 ms does neither.
        const bool isTap = now() - gesture_->began < kHoldTime;
        endGesture();
        if (isTap) onScreenTouched();
    } else if (std::hypot(event.x - event.xStart, event.y - event.yStart) > kHoldTolerance) {
        endGesture();
    }
    return true;
}

void ConversationBoard::beginGesture(int finger) {
    gesture_ = Gesture{finger, now()};
    setTouchFocus(catcher_, finger);
    resetBar();
    if (!tutorialMode) transition(barraBg_, {.alpha = 1, .delay = kHoldDelay});
    barra_->alpha = 1;
    barra_->setWidth(0);
    // The bar's own transition is the hold's clock: cancelling it in `endGesture` cancels the
    // skip. Callbacks are cleaned before `goToLast_`, so that a line it may start keeps its own.
    transition(barra_, {.width = kBarWidth, .time = kHoldTime, .delay = kHoldDelay}, [this] {
        endGesture();
        cleanCallback();
        goToLast_();
    });
}

void ConversationBoard::endGesture() {
    if (!gesture_) return;
    gesture_.reset();
    releaseTouchFocus(catcher_);
    transitions::cancel(barra_);
    transitions::cancel(barraBg_);
    transition(barra_, {.alpha = 0, .width = 0, .time = kBarFadeTime});
    transition(barraBg_, {.alpha = 0, .time = kBarFadeTime});
}

}  // namespace mirefall
