/*
 * Turns touches on a node into clicks. A table kept in the run state finds the button of a node,
 * and the node's touch listener feeds each event to `handle`, which takes the focus, follows the
 * finger and ends in `click`, in a cancelled press or in a hand-over to the scroll view. After an
 * action two pauses apply: the button's own rest, and a flag shared by all buttons that a timer
 * clears.
 */
#include "ui/buttons/button.h"

#include <unordered_map>

#include "base/util/state.h"
#include "media/sound/soundMng.h"
#include "platform/platform.h"
#include "ui/buttons/vibration.h"

namespace mirefall {

namespace {

constexpr Millis kCooldown = 200ms, kGrowTime = 250ms;
constexpr double kPressedScale = 1.1;
constexpr double kSlack = 20;  // How far a finger may stray before it stops pressing.

struct Buttons {
    std::unordered_map<const Node*, Button*> byNode;
};

// Each axis is judged alone: 20 units right and 20 down still press, 21 along either one do not.
bool hasStrayed(const TouchEvent& event) {
    return std::abs(event.x - event.xStart) > kSlack || std::abs(event.y - event.yStart) > kSlack;
}

}  // namespace

Button::Button(Node* node, TouchAction action, bool noColors, ScrollView* list)
    : cbAction(std::move(action)), scrollView(list), node_(node), noColors_(noColors) {}

bool Button::isListening() const {
    const util::State& state = util::state();
    const bool isLevelOpening = state.giocando && state.aScene && !state.aScene->isReady;
    return !state.buttonsCooldown && !paused && !sospendiAzione && now() >= restsUntil_ && !isLevelOpening;
}

void Button::handle(const TouchEvent& event) {
    if (!isListening()) {
        // A finger that lifts while the button is deaf must not leave it held down.
        if (isFocused && event.isOver()) {
            letGo();
            onTouchEnded();
        }
        // A touch that began while the button was deaf never got the focus, so the focus test
        // below drops its later phases even if the button listens again by then.
        return;
    }
    if (event.phase == TouchPhase::began) {
        animateScale(1, kPressedScale);
        onCustomTouchBegan();
        // The hook may have removed the node, and `detach` then clears `node_`.
        if (!node_) return;
        setTouchFocus(node_, event.id);
        isFocused = isPressed = true;
        onPressing();
        return;
    }
    if (!isFocused || (event.phase == TouchPhase::moved && !hasStrayed(event))) return;

    // From here the touch has ended, was cancelled or has strayed. The focus goes first, so that
    // the scroll view can take it over.
    letGo();
    if (event.phase == TouchPhase::cancelled) return animateScale(kPressedScale, 1);
    onTouchEnded();
    if (event.phase == TouchPhase::ended)
        click(event);
    else if (isLive(scrollView))
        scrollView->takeFocus(event);
}

void Button::click(TouchEvent event) {
    // The action may remove the node, and with it the listeners that hold this button, while its
    // members are still needed below.
    const Ref<Button> held(this);
    if (disabled) {
        if (!isMuted) soundMng::effetto("bottoneDisabilitato").play();
        if (onDisabledClick) onDisabledClick();
        return;
    }
    if (!cbAction) return;

    // `noClickPause` skips this rest only, not the shared flag below. In turn,
    // `resetButtonsCooldown` lifts only the flag, so a button clicked at 1000 ms still rests until
    // 1200.
    if (!noClickPause) restsUntil_ = now() + kCooldown;
    const Ref<Node> target = node_;
    event.target = target;
    setKeyboardFocus(nullptr);
    cbAction(event);
    vibra(Vibration::selection);
    if (!isMuted) soundMng::effetto("bottone").play();
    // Not a registered timer: pausing the level or leaving the scene now would leave every button dead.
    util::state().buttonsCooldown = true;
    timers::start(kCooldown, resetButtonsCooldown);
}

void Button::letGo() {
    releaseTouchFocus(node_);
    isFocused = isPressed = false;
}

void Button::onTouchEnded() {
    animateScale(kPressedScale, 1);
    onCustomTouchEnded();
}

void Button::animateScale(double from, double to) {
    // While a press or its shrinking is under way the scale is in between, so the rest size is not
    // read again: an icon at 2 goes to 2.2, and a second press halfway back still counts from 2.
    if (noColors_ || disabled || !node_) return;
    // Grown and shrunk about its own size: an icon drawn at twice its size goes back to twice.
    if (!isGrowing_) restScale_ = node_->xScale;
    isGrowing_ = true;
    transitions::cancel(node_);
    node_->setScale(from * restScale_);
    transition(node_, {.scale = to * restScale_, .time = kGrowTime}, [held = Ref<Button>(this), to] {
        if (to == 1) held->isGrowing_ = false;
    });
}

void Button::detach() {
    auto& byNode = runState<Buttons>().byNode;
    if (const auto found = byNode.find(node_); found != byNode.end() && found->second == this)
        byNode.erase(found);
    // Clearing `node_` here lets `detach` run twice: a replaced button keeps its removal hook on
    // the node and is detached again when that goes.
    if (node_) std::exchange(node_, nullptr)->onTouch.remove(touchListener_);
    cbAction = {};
    onCustomTouchBegan = onCustomTouchEnded = onPressing = customNoLight = onUnselected = nullptr;
    scrollView = nullptr;
    isFocused = isPressed = false;
}

Ref<Button> createButton(Node* node, TouchAction cbAction, bool noColors, ScrollView* scrollView) {
    // Callers get a button without a node, never null, so they can set its fields unchecked.
    if (!isLive(node)) return makeRef<Button>(nullptr, TouchAction{}, noColors, nullptr);
    if (Button* earlier = buttonOf(node)) earlier->detach();

    Ref<Button> button = makeRef<Button>(node, std::move(cbAction), noColors, scrollView);
    runState<Buttons>().byNode[node] = button;
    button->touchListener_ = node->onTouch.add([button](const TouchEvent& event) {
        button->handle(event);
        return true;
    });
    node->onRemoved.add([button] { button->detach(); });
    return button;
}

Button* buttonOf(const Node* node) {
    const auto& byNode = runState<Buttons>().byNode;
    const auto found = byNode.find(node);
    return found == byNode.end() ? nullptr : found->second;
}

void resetButtonsCooldown() {
    util::state().buttonsCooldown = false;
}

}  // namespace mirefall
