// Sounds on numbered channels, counted from 1. Without a sound device everything goes on in silence, and
// whether a channel plays follows the game's clock.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/ref.h"
#include "platform/core/types.h"

namespace mirefall {

class Sound;

namespace audio {
inline constexpr int kChannels = 32;

/// From the bytes of a WAV or MP3 file; null, with a log line that gives `name`, when undecodable.
Ref<Sound> loadSound(std::string bytes, std::string_view name);
/// The same for music, which is decoded as it plays.
Ref<Sound> loadStream(std::string bytes, std::string_view name);

/// Keeps the first `count` channels from `findFreeChannel`.
void reserveChannels(int count);
/// 0 when all are busy. A paused channel is busy.
int findFreeChannel();

// A channel number out of range is ignored.
/// `loops` is the number of repeats after the first play, or `kForever`.
void play(const Ref<Sound>& sound, int channel, int loops = 0);
void stop(int channel);
void pause(int channel);
void resume(int channel);
/// Also true while paused.
bool isPlaying(int channel);
void setVolume(int channel, double volume);
double volume(int channel);
/// Reaches the volume and leaves the sound playing.
void fade(int channel, double volume, Millis time);

/// The run holds every channel while it is suspended; those the game had paused stay so afterwards.
void setSuspended(bool suspended);
/// The run calls this once a frame.
void step();
}  // namespace audio

}  // namespace mirefall
