// Music: a track's chords and the lines that its instruments play over them, bar by bar.
#pragma once

#include "audio/recipe.h"

namespace content::audio {

struct Performance {
    Signal signal;  // rings on past the last bar
    double seconds = 0;
};

Performance performTrack(const Block& track, const Cookbook& instruments, Chance& chance);

}  // namespace content::audio
