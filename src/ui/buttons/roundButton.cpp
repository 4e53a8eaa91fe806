/*
 * Stacks three tinted copies of one picture into a round button and adds two keyboard shortcuts to
 * its touch action. The constructor registers a key listener that captures the button, so the
 * listener has to go before the object does. `onFree` removes it, and `dispose` goes through
 * `onFree`.
 */
#include "ui/buttons/roundButton.h"

#include "base/util/constants.h"
#include "base/util/state.h"
#include "media/images/imgLoader.h"
#include "platform/input/input.h"

namespace mirefall {

namespace {

Ref<Image> addDisc(Group* group, double scale, Color tint) {
    Ref<Image> disc = createNewImage("lib/img/GUI/joystickButton.png", 0, 0, group);
    disc->setScale(scale);
    disc->setFillColor(tint);
    return disc;
}

}  // namespace

RoundButton::RoundButton(TouchAction azione) {
    const Ref<Image> touchArea = addDisc(this, 0.35, kWhite);
    touchArea->isVisible = false;
    // Hidden but still hit-testable, so touches count out to scale 0.35 although the visible disc
    // stops at 0.25.
    touchArea->isHitTestable = true;
    bg = addDisc(this, 0.25, {1, 0.6, 0.15});
    pallino = addDisc(this, 0.175, {0.85, 0.15, 0.15});
    button = createButton(this, std::move(azione));

    keyListener_ = inputEvents().key.add([this](const KeyEvent& event) { return handleKey(event); });
}

bool RoundButton::handleKey(const KeyEvent& event) {
    if (event.phase != KeyPhase::down || event.ignore) return false;
    if (event.keyName == util::dftKeyboard::ee && chiave == "btnAzione" && button->isListening())
        button->click();
    else if (event.keyName == "space")
        onAdvanceDialogue();
    return false;
}

void RoundButton::onFree() {
    // The id is zeroed as it is used, so `dispose` after an explicit `onFree` removes nothing
    // twice.
    if (keyListener_) inputEvents().key.remove(std::exchange(keyListener_, 0));
}

void RoundButton::dispose() {
    onFree();
    onAdvanceDialogue = nullptr;
}

Ref<RoundButton> createCoolButton(Group* grp, double x, double y, TouchAction azione) {
    Ref<RoundButton> button = newNode<RoundButton>(grp, std::move(azione));
    button->setPosition(x, y);
    return button;
}

}  // namespace mirefall
