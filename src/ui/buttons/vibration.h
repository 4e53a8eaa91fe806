// Vibration feedback, when the player's settings allow it.
#pragma once

#include <optional>

namespace mirefall {

enum class Vibration { selection, impact, notification };

/// Two pulses for each `count`. An impact without a count gets a random strength.
void vibra(Vibration tipo, std::optional<int> count = {});

}  // namespace mirefall
