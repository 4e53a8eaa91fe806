// The game's own shader effects: a glint that sweeps over an object, and moving water.
#pragma once

#include <string_view>

namespace mirefall::filters {

/// Parameters "intensity", "size", "tilt" and "speed".
inline constexpr std::string_view kGlint = "filter.custom.glint";
/// Parameters "intensity", which slides the waves, and "agita". The fill's second picture is the waves.
inline constexpr std::string_view kSea = "filter.custom.sea";

/// Makes both known to fills. Calling it again costs nothing.
void define();

}  // namespace mirefall::filters
