// The pool of light that the hero's torch cuts out of the dark floor. Whatever has a body casts a shadow in
// it.
#pragma once

#include <vector>

#include "platform/display/fan.h"
#include "platform/physics/physics.h"

namespace mirefall {

class Hero;

class Torch {
public:
    static constexpr int kRays = 360;

    explicit Torch(Group* darkness);

    /// Casts the rays from the hero's feet. `layerOrigin` is where the darkness has its centre in the world.
    void shine(const Hero& hero, Vec2 layerOrigin);
    void hide() { pool_->isVisible = false; }

private:
    Ref<Fan> pool_;
    RayFan rays_;
    std::vector<Vec2> ends_;  ///< What the rays reach, handed to the pool in exchange for its old points.
};

/// Shows or hides the beam and the two glows that the hero carries.
void showTorchPieces(const Hero& hero, bool shown);

}  // namespace mirefall
