// What the `state` command prints, and what conditions are tested against.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace mirefall {

nlohmann::json gameState();

}  // namespace mirefall
