// What wet or sharp ground does to those who walk in it: splashes, ripples, footprints and sinking.
#pragma once

#include "objects/ostacolo.h"

namespace mirefall {

/// Shallow water or a puddle. Walkers splash in it and then trail footprints of its colour; in water that is
/// `bassa` they also sink. `onRipple` is told of each ripple.
void makeSplashSurface(Ostacolo& surface, Color color, Hook<void(Entity& walker)> onRipple = {});

/// Broken glass, which crunches underfoot.
void makeCrunchySurface(Ostacolo& glass);

}  // namespace mirefall
