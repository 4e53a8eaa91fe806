// The one setting that start-up needs before the others are loaded.
#pragma once

#include <optional>

#include "base/save/extra.h"

namespace mirefall::basicsettings {

struct BasicSettings {
    std::optional<int> notificheOn;  ///< 1 or 0; absent before the first change.
    Extra extra;
};

/// Read on first use.
BasicSettings& settings();
void load();
void save();

}  // namespace mirefall::basicsettings
