/*
 * Plays sounds on numbered channels and keeps its own countdown of what is left on each. A sound
 * is loaded first, which measures its length, then play sets the countdown and step shortens it
 * frame by frame, along with any fade. The speaker, when there is one, is told of each change, but
 * whether a channel is busy is read from the countdown alone. All of it shares one Mixer.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/audio/duration.h"
#include "platform/audio/speaker.h"
#include "platform/core/log.h"
#include "platform/core/runState.h"
#include "platform/system/run.h"

namespace mirefall {

class Sound : public RefCounted {
public:
    Millis duration{};
    Ref<Clip> clip;  // Null without a device.
};

namespace audio {
namespace {

// left is the playing time that remains, and above zero means busy. A fade runs from volume to
// fadeTarget while fadeLeft is above zero.
struct Channel {
    Ref<Sound> sound;  // Kept after its end: the device may be a little behind the game's clock.
    Millis left{};
    bool isPaused = false;
    double volume = 1, fadeTarget = 0;
    Millis fadeLeft{};

    bool isBusy() const { return left > 0ms; }
};

struct Mixer {
    Ref<Speaker> speaker = runOptions().headless ? nullptr : Speaker::open();
    std::array<Channel, kChannels> channels;
    int reserved = 0;
    bool isSuspended = false;
};

Mixer& mixer() {
    return runState<Mixer>();
}

// Channel 1 is at index 0. Null for a number out of range, which the public calls check;
// applyVolume does not and needs a valid number.
Channel* find(int number) {
    return number >= 1 && number <= kChannels ? &mixer().channels[number - 1] : nullptr;
}

// Limits to 0 to 1; a NaN fails the comparison and gives 0.
double audible(double volume) {
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

void applyVolume(int number, double volume) {
    find(number)->volume = volume;
    if (mixer().speaker) mixer().speaker->setVolume(number, volume);
}

void setPaused(int number, bool paused) {
    Channel* channel = find(number);
    if (!channel || !channel->isBusy()) return;
    channel->isPaused = paused;
    // While the mixer is suspended the device stays paused, whatever the channel's own flag says.
    if (mixer().speaker) mixer().speaker->setPaused(number, paused || mixer().isSuspended);
}

Ref<Sound> load(std::string bytes, std::string_view name, bool isStream) {
    // Measured before the bytes are moved into the decoder. Without a speaker the length is all
    // that is needed.
    const std::optional<Millis> duration = soundDuration(bytes);
    const Ref<Sound> sound = makeRef<Sound>();
    if (duration && mixer().speaker) sound->clip = mixer().speaker->decode(std::move(bytes), isStream);
    if (!duration || (mixer().speaker && !sound->clip)) {
        print("Cannot decode the sound ", name);
        return nullptr;
    }
    sound->duration = *duration;
    return sound;
}

}  // namespace

Ref<Sound> loadSound(std::string bytes, std::string_view name) {
    return load(std::move(bytes), name, false);
}

Ref<Sound> loadStream(std::string bytes, std::string_view name) {
    return load(std::move(bytes), name, true);
}

void reserveChannels(int count) {
    mixer().reserved = std::clamp(count, 0, kChannels);
}

int findFreeChannel() {
    // With 4 reserved the search starts at channel 5; with all 32 reserved it finds none.
    for (int number = mixer().reserved + 1; number <= kChannels; ++number)
        if (!find(number)->isBusy()) return number;
    return 0;
}

void play(const Ref<Sound>& sound, int number, int loops) {
    Channel* channel = find(number);
    if (!channel || !sound) return;
    loops = std::max(loops, kForever);
    if (sound->clip) mixer().speaker->play(*sound->clip, number, loops, channel->volume);
    // Two loops of a 500 ms sound make 3 passes, so 1500 ms. An endless sound gets infinity, which
    // no number of steps uses up. The new state below drops any pause or fade but keeps the
    // volume.
    const double passes = loops == kForever ? std::numeric_limits<double>::infinity() : loops + 1.0;
    *channel = {.sound = sound, .left = sound->duration * passes, .volume = channel->volume};
}

void stop(int number) {
    Channel* channel = find(number);
    if (!channel) return;
    if (mixer().speaker) mixer().speaker->stop(number);
    *channel = {.volume = channel->volume};
}

void pause(int channel) {
    setPaused(channel, true);
}

void resume(int channel) {
    setPaused(channel, false);
}

bool isPlaying(int number) {
    const Channel* channel = find(number);
    return channel && channel->isBusy();
}

void setVolume(int number, double volume) {
    Channel* channel = find(number);
    if (!channel) return;
    // A fade still running would overwrite the new volume at the next step.
    channel->fadeLeft = 0ms;
    applyVolume(number, audible(volume));
}

double volume(int number) {
    const Channel* channel = find(number);
    return channel ? channel->volume : 0;
}

void fade(int number, double volume, Millis time) {
    Channel* channel = find(number);
    if (!channel || time <= 0ms) return setVolume(number, volume);
    channel->fadeTarget = audible(volume);
    channel->fadeLeft = time;
}

void setSuspended(bool suspended) {
    // Set first, because setPaused reads it. Each channel is then passed its own flag again, so
    // one that the game paused stays paused on resuming.
    mixer().isSuspended = suspended;
    for (int number = 1; number <= kChannels; ++number) setPaused(number, find(number)->isPaused);
}

void step() {
    if (mixer().isSuspended) return;
    // Sums of steps miss a whole number of them by a hair.
    const auto advance = [](Millis& left) { left = left - kFrameTime < 1us ? 0ms : left - kFrameTime; };
    for (int number = 1; number <= kChannels; ++number) {
        Channel& channel = *find(number);
        if (channel.isPaused) continue;
        advance(channel.left);
        if (const Millis before = channel.fadeLeft; before > 0ms) {
            advance(channel.fadeLeft);
            // The volume is also the start of the next step, so the ratio is taken against the
            // time left before this one. From 1 to 0 with 100 ms left and frames of 20 ms, 80/100
            // gives 0.8, then 60/80 of that gives 0.6; at 0 left it is exactly the target.
            applyVolume(number, std::lerp(channel.fadeTarget, channel.volume, channel.fadeLeft / before));
        }
    }
}

}  // namespace audio
}  // namespace mirefall
