// The stick or the lever, as the story and the level's objects see it. Both are in play/controls/.
#pragma once

#include "platform/display/shapes.h"

namespace mirefall {

class Control {
public:
    /// Drops the finger that is on it, without firing, and goes back to rest.
    virtual void reset() = 0;
    /// Switches it off and fades it out; switches it on again.
    virtual void nascondi2() = 0;
    virtual void mostra2() = 0;
    /// The tutorial's highlight: a faint panel over the touch area in place of the pictures; and its end.
    virtual void nascondi() = 0;
    virtual void mostra() = 0;
    virtual void comboOn(bool on) = 0;
    /// While paused the stick reports nothing. The lever is never paused.
    virtual void pause() {}
    virtual void resume() {}

    Ref<Group> grp;
    Ref<Image> stick;           ///< The base.
    Ref<Group> pallino;         ///< The handle.
    double dftX = 0, dftY = 0;  ///< Where both rest.
    bool isMoving = false, isSpento = false;
    Action onMirando;  ///< The lever calls it on every move of a pull.

protected:
    ~Control() = default;
};

}  // namespace mirefall
