// Things that the hero takes by walking up to them: gifts, food, ammunition, tokens and key items.
#pragma once

#include <array>
#include <string_view>

#include "objects/ostacolo.h"

namespace mirefall {

/// The friends, in the order of their token counts.
inline constexpr std::array<std::string_view, 6> kOrdine{"Zevoz", "Raroruza", "Larsen",
                                                         "Nadia", "Ashok",    "Damon"};
inline constexpr std::string_view kPickupFolder = "scenes/menu/risorse/";

void makePickable(Ostacolo& piece);

/// Fills the torch's battery, with its sound.
void refillTorch();

}  // namespace mirefall
