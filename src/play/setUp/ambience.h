// What a level sounds like, its weather, and the last touches to its objects.
#pragma once

namespace mirefall {

/// Numbers the objects, and starts what their entries ask for: trembling and choice flags.
void prepareObjects();
void startAmbience();
/// Plays the level's own track, or the next of the rotation.
void startMusic();

}  // namespace mirefall
