// Drives a list of buttons from the keyboard: keys move a highlight, and "e" presses.
#pragma once

#include <vector>

#include "ui/buttons/button.h"

namespace mirefall {

/// Indices count from 1; 0 is none.
class KeySelector : public RefCounted {
public:
    KeySelector(std::vector<Ref<Button>> buttons, bool rl, bool leftStick);

    const std::vector<Ref<Button>>& buttons() const { return buttons_; }
    int getSelButtonIdx() const { return index_; }
    /// Null when none is selected.
    Button* getSelButton() const;
    /// Sets the index without recolouring.
    void setSelButton(int index) { index_ = index; }
    bool isTimedOut() const;

    void scrollUp() { scroll(-1); }
    void scrollDown() { scroll(1); }
    void select(const Button* button);
    void unselect() { select(nullptr); }
    void onKeyPresssing(const KeyEvent& event);
    /// `onKeyPresssing` as a handler for the key slot.
    Hook<void(const KeyEvent&)> keyHandler();

    bool isPaused = false;  ///< The highlight stays where it is.
    bool tastieraDisabled = false;
    Hook<bool()> onCheckBlock;  ///< Keys are ignored when it answers false.
    Hook<void(Button&)> onSelected;
    bool quadNav = false;  ///< The buttons form rows of `columnsNum`.
    int columnsNum = 1;
    Millis timeOutValue = 250ms;  ///< Between two presses.

private:
    void scroll(int step);
    void press();

    std::vector<Ref<Button>> buttons_;
    bool rl_, leftStick_;
    int index_ = 0;
    Millis timedOutUntil_{};
};

/// `rl` moves with left and right in place of up and down; `leftStick` with W, A, S and D.
Ref<KeySelector> creaSelettoreTastiera(std::vector<Ref<Button>> buttons, bool rl = false,
                                       bool leftStick = false);

}  // namespace mirefall
