// The links to the story levels' walkthrough videos.
#pragma once

#include <optional>
#include <string>

namespace mirefall::soluzioni {

inline constexpr int kChapters = 5, kLevels = 20;

/// The setting that holds the link of a story level: "walkthrough1_1" to "walkthrough5_20".
std::string settingName(int scn, int lvl);
/// Nothing for what is no story level, and for a level whose link has not been supplied.
std::optional<std::string> link(int scn, int lvl);

}  // namespace mirefall::soluzioni
