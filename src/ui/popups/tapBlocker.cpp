/*
 * Blocks input behind an overlay with two nodes: a dimming rectangle that is there only to be
 * seen, and over it a nearly black shape that takes the touches. disableTapping makes the dimming
 * first and hands it to the blocker, which can then clear it and still swallow touches. creaBg
 * lays a box over such a pair.
 */
#include "ui/popups/tapBlocker.h"

#include "platform/time/transition.h"
#include "ui/theme.h"

namespace mirefall {

namespace {

constexpr double kWidth = screen::width + 50, kHeight = screen::height + 50;

}  // namespace

TapBlocker::TapBlocker(Ref<Shape> dimming) : Shape(kWidth, kHeight), sfondo(std::move(dimming)) {
    setFillColor(kBlack);
    alpha = 0.9;
    isHitTestable = true;
    onTouch.add([this](const TouchEvent& event) {
        // Runs before the filter is asked, so the action also hears the touches that are passed
        // on.
        actionsBlockerAction(event);
        return !letsTouchThrough(event);
    });
    onTap.add([](const TapEvent&) { return true; });
}

void TapBlocker::rimuoviBlocco() {
    if (std::exchange(isCleared_, true)) return;
    // The fade-in ends only 2 s after creation (500 ms delay, 1500 ms run). Left alone, it would
    // darken the screen again after this 5 ms fade.
    transitions::cancel(sfondo);
    transition(sfondo, {.alpha = 0, .time = 5ms});
}

void TapBlocker::dispose() {
    actionsBlockerAction = {};
    letsTouchThrough = nullptr;
}

Ref<TapBlocker> disableTapping(Group* grp, double xx, double yy) {
    const Ref<Shape> dimming = newRect(grp, xx, yy, kWidth, kHeight, kBlack);
    dimming->alpha = 0;
    transition(dimming, {.alpha = 0.5, .time = 1500ms, .delay = 500ms});

    Ref<TapBlocker> blocker = newNode<TapBlocker>(grp, dimming);
    blocker->setPosition(xx, yy);
    return blocker;
}

void disableTappingObj(Node* obj) {
    obj->onTouch.add([](const TouchEvent&) { return true; });
    obj->onTap.add([](const TapEvent&) { return true; });
}

Ref<BlockingBox> creaBg(Group* grp, double x, double y, double w, double h) {
    const Ref<TapBlocker> blocker = disableTapping(grp);
    Ref<BlockingBox> box = newNode<BlockingBox>(grp, w, h);
    box->setPosition(x, y);
    box->setFillColor(kBlack);
    box->setStroke(Color::grey(0.5), theme::kOutlineWidth);
    box->actionsBlocker = blocker;
    return box;
}

}  // namespace mirefall
