// The game's own costs on a level, measured through the pilot.
#pragma once

#include <filesystem>

#include "pilot/measurement.h"

namespace mirefall::bench {

struct LevelCosts {
    Duration build;      ///< The frame in which the level is built.
    Measurement frames;  ///< Once its opening is over, with the zombies on their way.
};

/// Plays `level` headless at that size in pixels, with every zombie on the hero's track. He cannot be hurt,
/// so that the hunt goes on.
LevelCosts measureLevel(const std::filesystem::path& level, int width, int height, int frames);

struct Churn {
    double afterFewMb = 0, afterManyMb = 0;
};

/// Resident memory after entering `level` and going back to the menu `few` times, and then `many` times in
/// all.
Churn measureChurn(const std::filesystem::path& level, int few, int many);

}  // namespace mirefall::bench
