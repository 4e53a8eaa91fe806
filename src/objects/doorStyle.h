// The look of a door's entry, and how that look sounds when it refuses to open.
#pragma once

#include "base/util/helpers.h"
#include "media/decor/door.h"
#include "media/sound/soundMng.h"
#include "world/record.h"

namespace mirefall {

/// Level data gives a look as a number or as its digits.
inline std::optional<int> doorStyle(const Record& entry, std::string_view key = "seq") {
    const std::optional<double> style = util::toNumber(entry.text(key, ""));
    if (!style) return std::nullopt;
    return static_cast<int>(std::clamp(*style, 0.0, 1e6));
}

inline void playLockedSound(const Record& entry) {
    soundMng::effetto(isGateStyle(doorStyle(entry).value_or(0)) ? "cancelloChiuso" : "portaChiusa").play(0.5);
}

}  // namespace mirefall
