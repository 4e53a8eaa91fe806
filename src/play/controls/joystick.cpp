/*
 * Turns a finger's offset or the held keys into a direction for the hero, and notices when the
 * stick is rubbed. Finger moves come in through `slide`, keys through `readKeys` once a frame, and
 * both pass through `report`, which writes the public fields. A finger on the stick shuts out the
 * keys.
 */
#include "play/controls/joystick.h"

#include "platform/time/clock.h"
#include "play/controls/movementKeys.h"

namespace mirefall {
namespace {

constexpr double kDirectionThreshold = 15;
constexpr double kKeyOffset = 50;
constexpr int kChangesInShake = 12;
// Nobody drums on two keys as fast as a thumb rubs glass.
constexpr Millis kFingerShakeGap = 100ms, kKeyShakeGap = 250ms;

}  // namespace

Joystick::Joystick(Group* parent)
    : ThumbStick(parent, {.side = -1, .tint = {0, 0.7, 1}, .flame = {0.2, 0.5, 1}}) {}

void Joystick::report(Vec2 offset) {
    // While paused every source reads as centred.
    if (isPaused) offset = {};
    trueX = offset.x;
    trueY = offset.y;
    xDir = signBeyond(offset.x, kDirectionThreshold);
    yDir = signBeyond(offset.y, kDirectionThreshold);
    isMoving = signBeyond(offset.x, kDeadZone) || signBeyond(offset.y, kDeadZone);
}

void Joystick::slide(Vec2 offset) {
    report(offset);
    if (isMoving) countShake(kFingerShakeGap);
}

void Joystick::readKeys() {
    if (isHeld() || isSpento || isPaused) return;
    const Vec2 offset = movementKeys::direction() * kKeyOffset;
    // Acts on changes alone. Since `reset` sets the offset to zero, a key still held when the
    // finger lifts is taken up at the next reading.
    if (offset == Vec2{trueX, trueY}) return;
    report(offset);
    showPull(offset);
    countShake(kKeyShakeGap);
}

void Joystick::countShake(Millis longestGap) {
    if (now() - rubbing_.lastMove > longestGap) rubbing_ = {};
    // One step for each call, even if both axes turn. Tapping A and D in turn gives -1, 0, 1, 0,
    // four changes a round, so three rounds reach 12 if no gap is over 250 ms.
    const int changes = rubbing_.changes + (xDir != rubbing_.xDir || yDir != rubbing_.yDir);
    // The twelfth change is stored as 0, so the next shake needs twelve more.
    rubbing_ = {changes % kChangesInShake, xDir, yDir, now()};
    if (changes == kChangesInShake) onShaking();
}

void Joystick::reset() {
    ThumbStick::reset();
    report({});
}

void Joystick::pause() {
    isPaused = true;
    report({});
}

void Joystick::resume() {
    isPaused = false;
}

}  // namespace mirefall
