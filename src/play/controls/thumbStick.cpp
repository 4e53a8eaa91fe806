/*
 * The shared base of both thumb controls: it follows one finger, draws base and handle, and hands
 * the offset to the subclass. A touch goes from the invisible area `bg` to `touch`, which moves
 * the handle, calls `slide` and, at the end, `release` and then `reset`. `isSpento` shuts the
 * control off, while the several hiding methods deal with different parts of the picture.
 */
#include "play/controls/thumbStick.h"

#include "media/images/imgLoader.h"
#include "platform/display/screen.h"
#include "platform/input/input.h"
#include "platform/time/transition.h"

namespace mirefall {
namespace {

constexpr double kRestFromCentre = 225, kRestFromBottom = 80;
constexpr double kAreaWidth = screen::width / 2 - 100;
constexpr double kRestAlpha = 0.4, kUsedBaseAlpha = 0.2, kUsedHandleAlpha = 0.5, kHighlightAlpha = 0.15;
constexpr Millis kSwitchTime = 250ms, kHighlightTime = 1000ms;

}  // namespace

ThumbStick::ThumbStick(Group* parent, const Look& look) : tint_(look.tint), side_(look.side) {
    dftX = screen::centerX + look.side * kRestFromCentre;
    dftY = screen::maxY - kRestFromBottom;
    grp = newGroup(parent);

    // Grows outward from the middle of the screen and ends 100 short of the side edge.
    bg = newRect(grp, screen::centerX, screen::minY, kAreaWidth, screen::height);
    bg->setAnchor(look.side < 0 ? 1 : 0, 0);
    bg->isVisible = false;
    // Needed because the area is invisible most of the time and must still take touches.
    bg->isHitTestable = true;
    bg->onTouch.add([this](const TouchEvent& event) {
        // What began elsewhere, as the mouse aiming from anywhere, is not a touch of this control.
        if (event.phase == TouchPhase::began && !finger_) isTouchedHere_ = true;
        // A finger counts as soon as it lands, the mouse only once it is dragged, so a mere click
        // does not bring the pictures back.
        if (isTouchedHere_ && (event.id != kMouseFinger || event.phase == TouchPhase::moved) && !isSpento)
            onTouchedHere();
        return touch(event);
    });

    pictures = newGroup(grp);
    stick = createNewImage("lib/img/GUI/joystickBg.png", dftX, dftY, pictures);
    stick->setScale(0.25);
    stick->alpha = kRestAlpha;
    buildHandle(look.flame);
    // Needs the twin knob and the flame, so it follows `buildHandle`.
    ThumbStick::comboOn(false);
}

void ThumbStick::buildHandle(Color flame) {
    pallino = newGroup(pictures, dftX, dftY);
    pallino->alpha = kRestAlpha;
    const auto makeKnob = [this] {
        const Ref<Image> knob = createNewImage("lib/img/GUI/joystickButton.png", 0, 0, pallino);
        knob->setScale(0.15);
        knob->setFillColor(tint_);
        return knob;
    };
    makeKnob();
    // A second knob that pulses over the first without end; `comboOn` decides whether it is seen.
    twin_ = makeKnob();
    twin_->alpha = 0;
    transition(twin_,
               {.scale = 0.25, .alpha = 0.8, .easing = Easing::continuousLoop, .iterations = kForever});

    combo_ = createEffect(pallino, "fiammaIncendio",
                          {{"duration", -1},
                           {"maxParticles", 10},
                           {"startColorRed", flame.r},
                           {"startColorGreen", flame.g},
                           {"startColorBlue", flame.b},
                           {"finishColorRed", flame.r},
                           {"finishColorGreen", flame.g},
                           {"finishColorBlue", flame.b}});
    combo_->setPosition(0, 0);
    combo_->alpha = 0.5;
}

bool ThumbStick::touch(const TouchEvent& event) {
    // Switched off, it leaves the touch to others.
    if (isSpento) return false;
    if (event.phase == TouchPhase::began && !finger_) {
        finger_ = event.id;
        // Keeps the drag coming when the finger leaves the area.
        setTouchFocus(bg, event.id);
    }
    // Other fingers are swallowed without effect. So is a finger still down after a `reset`, until
    // it touches anew.
    if (finger_ != event.id) return true;

    if (event.phase == TouchPhase::moved) {
        const Vec2 finger{event.x, event.y};
        // The base jumps to the place of the first move, not of the press, so that first move has
        // offset zero and a plain tap leaves the base where it is.
        if (!anchor_) stick->setPosition(anchor_.emplace(finger));
        // The handle is placed before `slide`, where the lever asks for its offset.
        showPull(finger - *anchor_);
        slide(finger - *anchor_);
    } else if (event.isOver()) {
        // Before `reset`, which would wipe the pull that the release acts on.
        release();
        reset();
    }
    return true;
}

void ThumbStick::showPull(Vec2 offset) {
    stick->alpha = kUsedBaseAlpha;
    pallino->alpha = kUsedHandleAlpha;
    const double length = offset.length();
    // Shortened to the rim with its direction kept: a pull of twice the radius is halved. The
    // subclass still gets the full offset.
    if (length > kHandleRadius) offset = offset * (kHandleRadius / length);
    pallino->setPosition(stick->position() + offset);
}

void ThumbStick::reset() {
    releaseTouchFocus(bg);
    finger_.reset();
    anchor_.reset();
    isTouchedHere_ = false;
    stick->setPosition(dftX, dftY);
    pallino->setPosition(dftX, dftY);
    xDir = yDir = 0;
    isMoving = false;
}

// Touches the pictures and not `bg`, so a hidden control still works.
void ThumbStick::showPictures(bool shown) {
    transitions::cancel(pictures);
    if (!shown) {
        pictures->isVisible = false;
        // Left at zero so that the next showing fades in.
        pictures->alpha = 0;
        return;
    }
    pictures->isVisible = true;
    transition(pictures, {.alpha = 1, .time = kSwitchTime});
}

void ThumbStick::nascondi2() {
    isSpento = true;
    // Calls the subclass's own `reset`, so a finger on the control is dropped and the hero does
    // not keep walking.
    reset();
    for (Node* part : std::initializer_list<Node*>{stick, pallino}) {
        transitions::cancel(part);
        transition(part, {.alpha = 0, .time = kSwitchTime});
    }
}

void ThumbStick::mostra2() {
    // Usable at once, though the pictures wait half a second before they fade in.
    isSpento = false;
    for (Node* part : std::initializer_list<Node*>{stick, pallino}) {
        transitions::cancel(part);
        part->alpha = 0;
        transition(part, {.alpha = kRestAlpha, .time = kSwitchTime, .delay = 500ms});
    }
}

// Hides base and handle and lights up the touch area in their place. Touches are still taken, and
// the next pull gives both pictures their alpha back.
void ThumbStick::nascondi() {
    stick->alpha = pallino->alpha = 0;
    transitions::cancel(bg);
    bg->isVisible = true;
    // Brightest at the dashed line in the middle and clear where the area ends short of the screen's edge,
    // so that no hard line runs through what stands there.
    bg->setGradient({.from = kWhite.withAlpha(kHighlightAlpha),
                     .to = kWhite.withAlpha(0),
                     .direction = side_ > 0 ? GradientDirection::right : GradientDirection::left});
    bg->alpha = 0;
    transition(bg, {.alpha = 1, .time = kHighlightTime});
}

void ThumbStick::mostra() {
    transitions::cancel(bg);
    // Fades the highlight out and brings back neither base nor handle. The area goes on taking
    // touches after it turns invisible.
    transition(bg, {.alpha = 0, .time = kHighlightTime}, [this] { bg->isVisible = false; });
}

void ThumbStick::comboOn(bool on) {
    twin_->isVisible = on;
    on ? combo_->playEffect() : combo_->stopEffect();
    stick->setFillColor(on ? tint_ : kWhite);
}

}  // namespace mirefall
