// Turns the stick and the lever into the hero's facing, animation and velocity.
#pragma once

namespace mirefall {

class Hero;
class Joystick;
class LevettaFuoco;

namespace walker {
/// One frame. The level stops the hero before it, so he moves only when this sets his velocity.
void step(Hero& character, const Joystick& joystick, const LevettaFuoco& levettaFuoco);
}  // namespace walker

}  // namespace mirefall
