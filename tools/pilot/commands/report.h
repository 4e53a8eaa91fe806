// Prints one line for outside checks to read: a heading, a space and one line of JSON.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "pilot/pilot.h"

namespace mirefall {

void report(Pilot& pilot, std::string_view heading, const nlohmann::json& value);

}  // namespace mirefall
