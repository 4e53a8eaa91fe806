// The follow camera: it keeps the hero's middle at the centre of the screen by moving the world's group.
#pragma once

#include <optional>

#include "platform/display/group.h"

namespace mirefall {

class Camera {
public:
    /// `feet` is where the hero stands, or the place he hides in. With `lentamente` it closes a tenth of the
    /// gap instead of all of it.
    static void move(Group& mainFrame, Vec2 feet, double heroHeight, bool lentamente);

    /// Updates `emittersManager` when the view has moved far enough since it last did. The level calls it
    /// every 20th frame.
    void updateEmitters(const Group& mainFrame);

private:
    std::optional<Vec2> registraPunto_;
};

}  // namespace mirefall
