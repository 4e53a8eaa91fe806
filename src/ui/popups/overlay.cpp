/*
 * Runs the life of a screen over the scene: the constructor blocks touches and claims the back
 * key, `close` slides it up once and ends in `closeNow`, and `dispose` gives the key back.
 */
#include "ui/popups/overlay.h"

#include "platform/time/transition.h"

namespace mirefall {

namespace {

constexpr double kSlide = 1000;
constexpr Millis kSlideOutTime = 250ms;

}  // namespace

Overlay::Overlay(Vec2 centre) : actionsBlocker(disableTapping(this, centre.x, centre.y)) {
    actionsBlocker->coversAll = true;
    keys.take([this] { close(); });
}

void Overlay::slideIn(Millis time, Action onArrived) {
    const double place = y();
    setY(place - kSlide);
    transition(this, {.y = place, .time = time}, std::move(onArrived));
}

void Overlay::close() {
    if (std::exchange(isClosing_, true)) return;
    actionsBlocker->rimuoviBlocco();
    // Its buttons must not act a second time on the way out.
    const Ref<TapBlocker> shield = newNode<TapBlocker>(this, nullptr);
    shield->isVisible = false;
    shield->coversAll = true;

    // A slide in that is still running would pull against the slide out.
    transitions::cancel(this);
    transition(this, {.y = y() - kSlide, .time = kSlideOutTime}, [this] { closeNow(); });
}

void Overlay::closeNow() {
    // Copied before the removal, since `dispose` empties `onClose`.
    const Action closed = onClose;
    remove();
    closed();
}

void Overlay::dispose() {
    isClosing_ = true;
    onClose = nullptr;
    keys.release();
}

}  // namespace mirefall
