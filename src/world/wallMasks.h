// Cuts figures, weapons and the hero's glow off at side walls, so that nothing seems to poke through one.
#pragma once

namespace mirefall::wallMasks {

/// The level calls it after every frame.
void lateUpdate();

}  // namespace mirefall::wallMasks
