// The sound device. It only does as it is told: what plays is known to `audio`, which never asks it.
// Private to this folder.
#pragma once

#include <string>

#include "platform/core/ref.h"

namespace mirefall {

/// A sound that is ready for the device.
struct Clip;

class Speaker : public RefCounted {
public:
    /// Null, with a log line, when there is no sound device.
    static Ref<Speaker> open();
    ~Speaker() override;

    /// Null when the bytes do not decode.
    Ref<Clip> decode(std::string bytes, bool isStream);

    /// One stream sounds at a time.
    void play(const Clip& clip, int channel, int loops, double volume);
    void stop(int channel);
    void setPaused(int channel, bool paused);
    void setVolume(int channel, double volume);

private:
    int streamChannel_ = 0;
};

}  // namespace mirefall
