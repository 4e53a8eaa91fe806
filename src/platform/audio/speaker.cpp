/*
 * Opens the SDL mixer and plays clips on channels that callers count from 1 and the mixer from 0.
 * A streamed clip goes through the mixer's separate music player instead, and `streamChannel_`
 * holds the channel it stands for, 0 for none.
 */
#include "platform/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/audio.h"
#include "platform/core/log.h"

namespace mirefall {
namespace {

constexpr int kRateHz = 22050, kOutputs = 2, kBufferSamples = 512;

int mixerVolume(double volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

struct Clip : RefCounted {
    // The mixer lets go of the sound here, before the members are destroyed: `bytes` is still
    // there and `speaker` still holds the device open.
    ~Clip() override {
        if (chunk) Mix_FreeChunk(chunk);
        if (music) Mix_FreeMusic(music);
    }

    Ref<Speaker> speaker;  // The device closes after its last clip.
    std::string bytes;     // A stream reads them as it plays.
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
};

Ref<Speaker> Speaker::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        print("No sound: ", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudioDevice(kRateHz, AUDIO_S16SYS, kOutputs, kBufferSamples, nullptr, 0) != 0) {
        print("No sound: ", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(audio::kChannels);
    return makeRef<Speaker>();
}

Speaker::~Speaker() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Ref<Clip> Speaker::decode(std::string bytes, bool isStream) {
    const Ref<Clip> clip = makeRef<Clip>();
    clip->speaker = this;
    // The reader only points at the bytes, so a stream's move into the clip first; a chunk is
    // decoded in full during this call.
    const std::string& source = isStream ? clip->bytes = std::move(bytes) : bytes;
    SDL_RWops* reader = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
    if (isStream)
        clip->music = Mix_LoadMUS_RW(reader, SDL_TRUE);
    else
        clip->chunk = Mix_LoadWAV_RW(reader, SDL_TRUE);
    return clip->music || clip->chunk ? clip : nullptr;
}

void Speaker::play(const Clip& clip, int channel, int loops, double volume) {
    stop(channel);
    // Set before the volume, which would otherwise go to the plain channel.
    if (clip.music) streamChannel_ = channel;
    setVolume(channel, volume);
    // Music counts passes and a chunk counts repeats after the first: `loops` of 2 gives three
    // passes either way.
    if (clip.music)
        Mix_PlayMusic(clip.music, loops == kForever ? -1 : loops + 1);
    else
        Mix_PlayChannel(channel - 1, clip.chunk, loops);
}

void Speaker::stop(int channel) {
    if (channel != streamChannel_) return void(Mix_HaltChannel(channel - 1));
    Mix_HaltMusic();
    // The pause is the music player's own, so it is lifted before the next stream.
    Mix_ResumeMusic();
    streamChannel_ = 0;
}

void Speaker::setPaused(int channel, bool paused) {
    if (channel == streamChannel_)
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    else
        paused ? Mix_Pause(channel - 1) : Mix_Resume(channel - 1);
}

void Speaker::setVolume(int channel, double volume) {
    if (channel == streamChannel_)
        Mix_VolumeMusic(mixerVolume(volume));
    else
        Mix_Volume(channel - 1, mixerVolume(volume));
}

}  // namespace mirefall
