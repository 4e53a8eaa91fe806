// The floors that the game's costs are told against: bare Box2D and bare OpenGL ES doing a level's worth of
// work with nothing of the game around them, measured in the same run as the game.
#pragma once

#include <memory>
#include <vector>

#include "pilot/measurement.h"

namespace mirefall::bench {

/// Bare Box2D: 100 moving and 300 still boxes, and 360 rays on every second frame. It steps in stretches,
/// so that its frames can take turns with the game's in one process.
class PhysicsFloor {
public:
    PhysicsFloor();
    ~PhysicsFloor();
    PhysicsFloor(const PhysicsFloor&) = delete;
    PhysicsFloor& operator=(const PhysicsFloor&) = delete;

    /// Milliseconds of processor time of each of that many more frames, as the game's logic is measured.
    std::vector<double> run(int frames);

private:
    struct World;
    std::unique_ptr<World> world_;
};

/// Bare OpenGL ES: seven full-screen blended layers and 300 sprites, in the headless set-up that the game
/// uses, at that size in pixels. It draws in a window and context of its own, in stretches, so that its
/// frames can take turns with the game's in one process; the context that was current before comes back
/// after each stretch.
class DrawingFloor {
public:
    DrawingFloor(int width, int height);
    ~DrawingFloor();
    DrawingFloor(const DrawingFloor&) = delete;
    DrawingFloor& operator=(const DrawingFloor&) = delete;

    /// Milliseconds of each of that many more frames, until the picture is finished.
    std::vector<double> run(int frames);

private:
    struct Scene;
    std::unique_ptr<Scene> scene_;
};

/// That many frames of the drawing floor in a process of its own.
std::vector<double> drawingFloor(int width, int height, int frames);

}  // namespace mirefall::bench
