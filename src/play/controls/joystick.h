// The movement stick, under the left thumb or the W, A, S and D keys.
#pragma once

#include "play/controls/thumbStick.h"

namespace mirefall {

class Joystick final : public ThumbStick {
public:
    explicit Joystick(Group* parent);

    void reset() override;
    void pause() override;
    void resume() override;
    /// Takes its direction from the keys that are held, unless a finger is on it.
    void readKeys();

    double trueX = 0, trueY = 0;  ///< The finger's whole offset; it is not held to the rim.
    bool isPaused = false;
    Action onShaking;  ///< The stick was rubbed to and fro.

private:
    void slide(Vec2 offset) override;
    void report(Vec2 offset);
    void countShake(Millis longestGap);

    struct Rubbing {
        int changes = 0, xDir = 0, yDir = 0;
        Millis lastMove{};
    } rubbing_;
};

}  // namespace mirefall
