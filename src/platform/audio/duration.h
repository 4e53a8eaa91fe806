// How long a sound file plays, read from its headers without decoding it.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/types.h"

namespace mirefall {

/// Nothing when the bytes are neither a WAV nor an MP3 file, or hold no sound.
std::optional<Millis> soundDuration(std::string_view bytes);

}  // namespace mirefall
