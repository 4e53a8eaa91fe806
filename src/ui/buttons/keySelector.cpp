/*
 * Turns key presses into a moving highlight and into button actions. `onKeyPresssing` translates a
 * key into a press or a signed step, `scroll` walks that step to a button that is enabled, and
 * `press` runs the action of the selected one. It calls the action directly and not through
 * `Button::click`, so it keeps its own pause and plays the sound itself.
 */
#include "ui/buttons/keySelector.h"

#include "base/util/constants.h"
#include "media/sound/soundMng.h"
#include "media/treeHelpers.h"
#include "platform/time/clock.h"
#include "ui/theme.h"

namespace mirefall {

namespace {

void unlight(const Button& button) {
    if (button.disabled) return;
    if (button.customNoLight)
        button.customNoLight();
    else
        setFillColor(button.node(), kWhite);
}

}  // namespace

KeySelector::KeySelector(std::vector<Ref<Button>> buttons, bool rl, bool leftStick)
    : buttons_(std::move(buttons)), rl_(rl), leftStick_(leftStick) {}

Button* KeySelector::getSelButton() const {
    // `setSelButton` takes any number, so an index outside the list reads as no selection.
    return index_ >= 1 && index_ <= std::ssize(buttons_) ? buttons_[index_ - 1].get() : nullptr;
}

bool KeySelector::isTimedOut() const {
    return now() < timedOutUntil_;
}

void KeySelector::select(const Button* chosen) {
    // Stays 0 when `chosen` is null or not in the list; every button is then unlit.
    index_ = 0;
    for (int i = 0; i < std::ssize(buttons_); ++i) {
        if (buttons_[i] == chosen) {
            index_ = i + 1;
            setFillColor(chosen->node(), theme::kHighlight);
        } else {
            unlight(*buttons_[i]);
            buttons_[i]->onUnselected();
        }
    }
}

void KeySelector::scroll(int step) {
    const int count = static_cast<int>(buttons_.size());
    if (count == 0 || isPaused || step == 0) return;

    // From no selection, a step of 1 leads to the first button and a step of -1 to the last.
    int index = getSelButton() ? index_ : 0;
    unselect();
    // The bound ends the search when each button it lands on is disabled; nothing is selected
    // then, as `unselect` has already run.
    for (int moves = 0; moves <= 2 * count; ++moves) {
        // Goes one by one to wrap at the ends: with 5 buttons, a step of 2 from 4 passes 5 and
        // lands on 1.
        for (int i = 0; i < std::abs(step); ++i)
            index = step > 0 ? index % count + 1 : (index > 1 ? index - 1 : count);
        Button& button = *buttons_[index - 1];
        if (button.disabled) continue;
        index_ = index;
        setFillColor(button.node(), theme::kHighlight);
        return onSelected(button);
    }
}

void KeySelector::press() {
    if (isTimedOut()) return;
    // Set before the checks, so even a press that does nothing starts the pause.
    timedOutUntil_ = now() + timeOutValue;

    const Ref<Button> button = getSelButton();
    const Ref<Node> node = button ? button->node() : nullptr;
    if (!node || !node->isVisible || node->alpha <= 0 || button->suppressCbAction || !button->cbAction)
        return;
    button->cbAction({.phase = TouchPhase::ended, .target = node});
    if (!button->isMuted) soundMng::effetto(button->disabled ? "bottoneDisabilitato" : "bottone").play();
}

void KeySelector::onKeyPresssing(const KeyEvent& event) {
    if (tastieraDisabled || (onCheckBlock && !onCheckBlock()) || event.phase != KeyPhase::down) return;
    // An action may replace the key handler, which could hold the last reference to this selector.
    const Ref<KeySelector> held(this);

    using namespace util::dftKeyboard;
    const auto is = [&](std::string_view arrow, std::string_view letter) {
        return event.keyName == (leftStick_ ? letter : arrow);
    };
    // Each is 1, -1 or 0. In rows of 4, down gives 0 + 1 * 4 = 4 and left gives -1; a key that is
    // none of these gives 0, which `scroll` ignores.
    const int across = is(right, dd) - is(left, aa), along = is(down, ss) - is(up, ww);
    if (event.keyName == ee)
        press();
    else if (quadNav)
        scroll(across + along * columnsNum);
    else
        scroll(rl_ ? across : along);
}

Hook<void(const KeyEvent&)> KeySelector::keyHandler() {
    return [selector = Ref<KeySelector>(this)](const KeyEvent& event) { selector->onKeyPresssing(event); };
}

Ref<KeySelector> creaSelettoreTastiera(std::vector<Ref<Button>> buttons, bool rl, bool leftStick) {
    return makeRef<KeySelector>(std::move(buttons), rl, leftStick);
}

}  // namespace mirefall
