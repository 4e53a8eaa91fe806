// The game's own costs on a level, measured through the pilot.
#pragma once

#include <filesystem>
#include <string>

#include "pilot/measurement.h"

namespace mirefall::bench {

struct LevelCosts {
    Duration build;             ///< The frame in which the level is built.
    Measurement frames;         ///< Once its opening is over, with the zombies on their way.
    double floorMs = 0;         ///< The physics floor's mean frame, measured in turns with the game's frames.
    double drawingFloorMs = 0;  ///< The same of the drawing floor, when it was asked for.
};

/// Plays `level` headless at that size in pixels, with every zombie on the hero's track. He cannot be hurt,
/// so that the hunt goes on. Stretches of its frames take turns with stretches of `floorFrames` frames of
/// the physics floor in all, and of `drawingFloorFrames` of the drawing floor at the same size, so that
/// whatever else the machine is doing weighs on both alike. The drawing floor adds its own memory to the
/// process's.
LevelCosts measureLevel(const std::filesystem::path& level, int width, int height, int frames,
                        int floorFrames, int drawingFloorFrames = 0);

/// What the hunt has come to every 100 frames over `frames` frames of `level`: the hero's place and life and
/// every zombie's, and at the end a draw of the random generator, which tells whether the run drew as often.
/// A change that should leave the game alone leaves this alone. Undrawn, the frames are the logic alone, for
/// a profiler; the figures come out the same. Drawing pushes the logic's data out of the processor's caches,
/// so that the drawn game waits on memory where the undrawn one does not: with `sweepMegabytes`, the undrawn
/// run writes to that much memory of its own between frames instead, for a cache simulator to count the
/// misses that the drawn game waits on.
std::string huntState(const std::filesystem::path& level, int frames, bool isDrawn = true,
                      double sweepMegabytes = 0);

struct Churn {
    double afterFewMb = 0, afterManyMb = 0;
};

/// Resident memory after entering `level` and going back to the menu `few` times, and then `many` times in
/// all.
Churn measureChurn(const std::filesystem::path& level, int few, int many);

}  // namespace mirefall::bench
