/*
 * Places the world's group so that the hero stays centred, and uses how far that group has moved
 * to decide when emitters are updated.
 */
#include "media/camera.h"

#include "media/effects/emittersManager.h"
#include "platform/display/screen.h"

namespace mirefall {

void Camera::move(Group& mainFrame, Vec2 feet, double heroHeight, bool lentamente) {
    constexpr double kEasing = 0.1;
    // Half the height is added because y grows downwards and the hero's middle lies above his
    // feet.
    const Vec2 target = screen::center - feet + Vec2{0, heroHeight / 2}, from = mainFrame.position();
    mainFrame.setPosition(lentamente ? from + (target - from) * kEasing : target);
}

void Camera::updateEmitters(const Group& mainFrame) {
    constexpr double kTravel = 100;
    // The first call only sets the mark.
    if (!registraPunto_) registraPunto_ = mainFrame.position();
    const Vec2 moved = mainFrame.position() - *registraPunto_;
    if (std::abs(moved.x) <= kTravel && std::abs(moved.y) <= kTravel) return;
    registraPunto_ = mainFrame.position();
    emittersManager::update();
}

}  // namespace mirefall
