// The tutorial's hand, which keeps acting out a drag on a mock stick.
#pragma once

#include "media/images/smartSprite.h"
#include "platform/time/task.h"
#include "world/control.h"

namespace mirefall {

/// It must live as long as its layer, which it makes in `parent`.
class GestureHint {
public:
    explicit GestureHint(Group* parent);

    /// The mock stick lies where `control` rests; the hand's strokes start at `handX`.
    void show(const Control& control, double handX, Color knobTint);
    void hide();

private:
    void pressDown();
    Task stroke();

    Ref<Group> layer_;
    Ref<Image> base_, knob_;
    Ref<SmartSprite> hand_;
};

}  // namespace mirefall
