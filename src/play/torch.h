// The hero's entry into the level, and the torch that he carries.
#pragma once

namespace mirefall {

/// Makes the hero with his torch at the starting point, and publishes him as the level's `ch`.
void placeHero();
void faceStartDirection();
/// Has the torch's pieces follow the hero; once a frame.
void shiftaTorcia();

}  // namespace mirefall
