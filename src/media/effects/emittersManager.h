// Knows every effect, and stops those that have gone far from the hero until they come near again.
#pragma once

namespace mirefall {

class Effect;

namespace emittersManager {
/// Forgets all effects; a level calls it when it is made and when it is destroyed.
void renew();
void add(Effect* effect);
/// Starts or stops the effects whose `isOggettoVicino` has changed and that their owners want running.
void update();
}  // namespace emittersManager

}  // namespace mirefall
