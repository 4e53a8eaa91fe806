// What the stick and the lever share: a base that comes to where the finger starts to slide, and a handle
// that follows the finger around it.
#pragma once

#include <optional>

#include "media/effects/effect.h"
#include "world/control.h"

namespace mirefall {

class ThumbStick : public Control {
public:
    static constexpr double kHandleRadius = 18;
    static constexpr double kDeadZone = 5;

    ThumbStick(const ThumbStick&) = delete;
    ThumbStick& operator=(const ThumbStick&) = delete;

    void reset() override;
    void nascondi2() override;
    void mostra2() override;
    void nascondi() override;
    void mostra() override;
    void comboOn(bool on) override;

    /// Acts on a touch as if it had come to the touch area; true when it was taken.
    bool touch(const TouchEvent& event);
    bool isHeld() const { return finger_.has_value(); }
    /// Hides the pictures, or fades them in. The touch area answers either way.
    void showPictures(bool shown);

    /// A finger came down on the touch area, or the mouse dragged over it: someone is playing by touch.
    Action onTouchedHere;

    int xDir = 0, yDir = 0;
    Ref<Shape> bg;        ///< The touch area.
    Ref<Group> pictures;  ///< The base, the handle and what is drawn beside them.

protected:
    struct Look {
        int side;  ///< -1 for the left half of the screen, 1 for the right.
        Color tint, flame;
    };
    ThumbStick(Group* parent, const Look& look);
    ~ThumbStick() = default;

    /// -1, 0 or 1: the sign of an offset that is beyond the threshold.
    static int signBeyond(double offset, double threshold) {
        return (offset > threshold) - (offset < -threshold);
    }
    Vec2 handleOffset() const { return pallino->position() - stick->position(); }
    /// Lights both pictures up and moves the handle from the base by `offset`, as far as the rim.
    void showPull(Vec2 offset);

    /// The finger is `offset` from where it started to slide.
    virtual void slide(Vec2 offset) = 0;
    /// The finger has lifted; the handle is still where it was, and the reset follows.
    virtual void release() {}

private:
    void buildHandle(Color flame);

    Color tint_;
    int side_;
    Ref<Image> twin_;
    Ref<Effect> combo_;
    std::optional<int> finger_;
    std::optional<Vec2> anchor_;
    bool isTouchedHere_ = false;
};

}  // namespace mirefall
