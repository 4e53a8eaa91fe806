/*
 * Loops a hand through a drag to the right, back, up and down again, while the knob of a mock
 * stick leans the same way. The parts share one layer, which is made once and then shown or hidden
 * by its alpha. pressDown starts stroke when its animation ends, and stroke ends by calling
 * pressDown, so the loop runs until its transitions are cancelled.
 */
#include "story/gestureHint.h"

#include "media/images/imgLoader.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"

namespace mirefall {
namespace {

constexpr double kHandY = screen::maxY - 100, kHandTravel = 50, kKnobTravel = 20;
constexpr Millis kStrokeTime = 1000ms;
constexpr double kHandAlpha = 0.8;
constexpr double kDash = 20, kDashGap = 10, kDashWidth = 4;

/// It parts the stick's side of the screen from the lever's.
void addDashedLine(Group* layer) {
    for (double y = 0; y < screen::height; y += kDash + kDashGap)
        newLine(layer, {screen::centerX, y}, {screen::centerX, std::min(y + kDash, screen::height)})
            ->setStroke(kWhite.withAlpha(0.5), kDashWidth);
}

}  // namespace

GestureHint::GestureHint(Group* parent) : layer_(newGroup(parent)) {
    layer_->alpha = 0;
    addDashedLine(layer_);
    base_ = createNewImage("lib/img/GUI/joystickBg.png", 0, 0, layer_);
    base_->setScale(0.25);
    knob_ = createNewImage("lib/img/GUI/joystickButton.png", 0, 0, layer_);
    knob_->setScale(0.15);
    hand_ = newSmartSprite("manoTutorial.png", "su", layer_);
    hand_->setScale(2);
    // It acts out the gesture near where the zombies come: they show through it.
    hand_->alpha = kHandAlpha;
}

void GestureHint::show(const Control& control, double handX, Color knobTint) {
    // Cancels the strokes of an earlier showing, which would otherwise go on moving the hand and
    // knob away from the places set below.
    hide();
    layer_->alpha = 1;
    base_->setPosition(control.dftX, control.dftY);
    knob_->setPosition(base_->position());
    knob_->setFillColor(knobTint);
    hand_->setPosition(handX, kHandY);
    pressDown();
}

void GestureHint::hide() {
    layer_->alpha = 0;
    hand_->play("muoviSin");
    transitions::cancel(hand_);
    transitions::cancel(knob_);
}

void GestureHint::pressDown() {
    hand_->play("giu", [this] { stroke(); });
}

// From x 100 the hand goes to 150 and back, then 50 up and back down, so it ends where it began
// and the rounds do not drift. The knob's transitions are not awaited and run beside the hand's.
Task GestureHint::stroke() {
    const Vec2 start = hand_->position(), rest = base_->position();
    hand_->play("muoviSin");
    transition(knob_, {.x = rest.x + kKnobTravel});
    co_await transition(hand_, {.x = start.x + kHandTravel, .time = kStrokeTime});

    hand_->play("muoviDes");
    transition(knob_, {.x = rest.x - kKnobTravel});
    co_await transition(hand_, {.x = start.x, .time = kStrokeTime});

    hand_->play("muoviSu");
    // The stroke before left the knob 20 to the left, so x has to return to the middle as well.
    transition(knob_, {.x = rest.x, .y = rest.y - kKnobTravel});
    co_await transition(hand_, {.y = start.y - kHandTravel, .time = kStrokeTime});

    hand_->play("muoviGiu");
    transition(knob_, {.y = rest.y + kKnobTravel});
    co_await transition(hand_, {.y = start.y, .time = kStrokeTime});
    pressDown();
}

}  // namespace mirefall
