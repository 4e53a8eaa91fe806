// The maker of sound effects and music. content/audio.md describes the sources.
#pragma once

#include "audio/signal.h"
#include "core/job.h"

namespace content::audio {

struct Recording {
    std::string fileName;
    Signal signal;
    bool isLoop = false;
};

// Every `sound` and `track` of a source, finished and levelled.
std::vector<Recording> record(const Lines& source);

void makeAudio(Job& job);

}  // namespace content::audio
