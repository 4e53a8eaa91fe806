// The bytes of sound files: 16-bit WAV and MP3, both mono.
#pragma once

#include <string>

#include "audio/signal.h"

namespace content::audio {

std::string encodeWav(const Signal& signal);

// Decodes to exactly as many samples as `signal` has. A loop's end runs into its start without a click.
std::string encodeMp3(const Signal& signal, bool isLoop);

}  // namespace content::audio
