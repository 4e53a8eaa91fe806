/*
 * Each frame settles on one of three things, standing, turning round or running, and then moves
 * whatever the hero is pushing along with him. The guards come in order: a pause or an immobilized
 * hero means standing still, while a turn or an attack under way is left alone. The lever is asked
 * before the stick, so aiming backwards turns him whatever the stick says.
 */
#include "play/controls/walker.h"

#include "play/controls/joystick.h"
#include "play/controls/levettaFuoco.h"
#include "world/level.h"

namespace mirefall::walker {
namespace {

// Units a second.
constexpr double kWalkingSpeed = 160, kPushingSpeed = 80;

void run(Hero& character, const Joystick& joystick) {
    character.smartRun();
    const Vec2 offset{joystick.trueX, joystick.trueY};
    if (offset.length() <= ThumbStick::kDeadZone || !character.body().isActive()) return;
    const double speed = (character.spingendo ? kPushingSpeed : kWalkingSpeed) * character.extraSpeed;
    // Dividing by the length keeps only the direction: an offset of (30, 40) is 50 long and gives
    // (96, 128) at speed 160. The dead zone test has already ruled out a zero length.
    character.body().setLinearVelocity(offset / offset.length() * speed);
}

}  // namespace

void step(Hero& character, const Joystick& joystick, const LevettaFuoco& levettaFuoco) {
    if (level().walkerOff) return;
    if (util::isPausedOrCongelato() || character.immobilizzato) return character.smartStay();
    if (character.isTurning() || character.isAttacking()) return;

    const int back = -character.facing();
    if (levettaFuoco.isMoving && levettaFuoco.xDir == back) return character.turnTo(back);

    // He walks backwards while he aims, and pulls what he was pushing.
    if (joystick.xDir == 0 && joystick.yDir == 0)
        character.smartStay();
    else if (joystick.xDir == back && !levettaFuoco.isMoving && !character.spingendo)
        character.turnTo(back);
    else
        run(character, joystick);

    if (Entity* pushed = character.spingendo)
        pushed->setPosition(character.position() - Vec2{0, pushed->ySposta});
}

}  // namespace mirefall::walker
