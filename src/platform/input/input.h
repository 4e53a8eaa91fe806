// Touch focus and the app's own listeners. A listener answers true when it has handled the event.
#pragma once

#include "platform/core/hook.h"
#include "platform/input/events.h"

namespace mirefall {

struct InputEvents {
    Signal<bool(const TouchEvent&)> touch;  ///< Touches that no node handled.
    Signal<bool(const TapEvent&)> tap;
    Signal<bool(const KeyEvent&)> key;
    Signal<void(Vec2)> hover;  ///< The mouse moved with no button down, to this screen position.
};
InputEvents& inputEvents();

/// Sends every further event of the finger to `node` alone, until it lifts; null gives the focus up.
void setTouchFocus(Node* node, int finger);
/// Gives up every finger that `node` holds.
void releaseTouchFocus(Node* node);
void setMultitouch(bool on);

}  // namespace mirefall
