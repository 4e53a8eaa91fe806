// What a pull of the lever points at, and the reticle that marks it.
#pragma once

#include "world/entity.h"

namespace mirefall::aim {

/// What would fly or shoot: the weapon in the hero's hands, or the hero with his gun. Null for neither.
const Entity* launcher();
/// Casts `ray` from five points of the launcher's footprint. The shortest decides: it gives a zombie, a thing
/// that can be hit, or else the point where the middle ray ends.
Target choose(const Entity& launcher, Vec2 ray);

void makeReticle();
/// Puts the reticle on the level's `illumina`; once a frame.
void updateReticle();

}  // namespace mirefall::aim
