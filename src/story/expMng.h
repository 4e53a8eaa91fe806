// Experience levels: each one unlocks a style for the hero's look.
#pragma once

#include <span>
#include <string_view>

#include "base/save/look.h"

namespace mirefall::expMng {

inline constexpr int kExpPerLevel = 500;
inline constexpr int kTopLevel = 54;

using StyleLimits = std::array<StyleRange, lookAmmessi.size()>;

/// The look category of each unlock reached, oldest first. Their number is the player's level.
std::span<const std::string_view> getUnlocked();
/// `lookAmmessi` without the styles that are still locked.
StyleLimits aggiornaLimiti();
/// Whether there is an unlock to announce. It then counts as announced, and the editor will point it out.
bool takeNewUnlock();

}  // namespace mirefall::expMng
