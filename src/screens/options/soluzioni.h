// The links to the story levels' walkthrough videos.
#pragma once

#include <optional>
#include <string>

namespace mirefall::soluzioni {

/// Nothing for what is no story level, and for a level whose link has not been supplied.
std::optional<std::string> link(int scn, int lvl);

}  // namespace mirefall::soluzioni
