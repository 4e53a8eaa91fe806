// A large level for measuring: 500 objects of the game's own kinds, and zombies that hunt the hero from the
// first frame.
#pragma once

#include <string>

namespace mirefall::bench {

inline constexpr int kFurnishedObjects = 500;

/// The level file's text. The same count gives the same level.
std::string furnishedLevel(int zombies);

}  // namespace mirefall::bench
