/*
 * Plays effects and music over numbered audio channels. One state object holds the effect entries,
 * the table of which entry has which channel, the player's volumes and the music switch. An effect
 * has to be loaded before play does anything; play then claims a free channel and enters the
 * effect in the table, through which volume changes and pauses reach it. Music bypasses the table:
 * it has a channel of its own, and playMusic fades out, waits on a timer and then starts the new
 * track.
 */
#include "media/sound/soundMng.h"

#include <array>
#include <map>
#include <vector>

#include "base/config/gameSettings.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/runState.h"
#include "platform/system/files.h"
#include "platform/time/timer.h"

namespace mirefall {
namespace {

constexpr Millis kLoadInterval = 10ms, kMusicFadeIn = 1s;

struct SoundState {
    SoundState() {
        audio::reserveChannels(soundMng::kMusicChannel);
        for (const auto& [key, file] : gameSettings::audioFiles().effetti)
            effetti.try_emplace(key, key, file.fileName, file.keepMeAlive);
    }

    using Entries = std::map<std::string, SoundEffect, std::less<>>;
    // Nothing is erased from this map and its nodes stay put, so the pointers in `holders` and the
    // references that effetto gives out remain valid.
    Entries effetti;
    SoundEffect silent;
    // The entry in slot n has n as its handler_, and the two are changed together. Slot 0 stays
    // empty, since 0 means no channel.
    std::array<SoundEffect*, audio::kChannels + 1> holders{};  // By channel.
    double volumeEff = 1, volumeMusic = 1;
    Timer loading;

    std::string musicKey;
    Timer musicSwitch;
    bool isSwitching = false;
};

SoundState& state() {
    return runState<SoundState>();
}

Ref<Sound> load(const std::string& path, Ref<Sound> (*decode)(std::string, std::string_view)) {
    std::optional<std::string> bytes = files::read(files::resourceFolder() / path);
    Ref<Sound> sound = bytes ? decode(std::move(*bytes), path) : nullptr;
    if (!sound) reportMissing("sound", path);
    return sound;
}

void loadFrom(SoundState::Entries::iterator entry, const Action& callback) {
    const auto end = state().effetti.end();
    if (entry != end) (entry++)->second.loadSoundEffect();
    // Tested again after the load, so the last effect needs no further wait: three effects load at
    // about 0, 10 and 20 ms, and the callback follows at once.
    if (entry != end) {
        state().loading = timers::start(kLoadInterval, [entry, callback] { loadFrom(entry, callback); });
        return;
    }
    // Cleared first, so that the callback can ask for another load.
    state().loading = {};
    callback();
}

void startTrack(double volume) {
    // Cleared before the key is looked up, so a key without a track also completes the switch.
    state().isSwitching = false;
    const auto& canzoni = gameSettings::audioFiles().canzoni;
    const auto track = canzoni.find(state().musicKey);
    if (track == canzoni.end()) return;
    audio::stop(soundMng::kMusicChannel);
    // Silenced before the start, so the new track is not heard at full volume ahead of its fade.
    audio::setVolume(soundMng::kMusicChannel, 0);
    audio::play(load(track->second, audio::loadStream), soundMng::kMusicChannel, kForever);
    soundMng::musicFadeIn(soundMng::kMusicChannel, volume);
}

}  // namespace

SoundEffect::SoundEffect(std::string key, std::string fileName, bool keepMeAlive)
    : key_(std::move(key)), fileName_(std::move(fileName)), keepMeAlive_(keepMeAlive) {}

void SoundEffect::loadSoundEffect() {
    if (!suono_ && !fileName_.empty()) suono_ = load(fileName_, audio::loadSound);
}

void SoundEffect::play(double volume, int loops, bool noRewind) {
    if (!suono_ || (noRewind && isPlayed_)) return;
    forceFree();
    vImpostato_ = volume;
    handler_ = audio::findFreeChannel();
    if (!handler_) return;
    // An earlier holder may still claim this channel after its sound has ended. Zeroing its
    // handler_ keeps its later forceFree or setVolume off the new sound.
    if (SoundEffect* earlier = std::exchange(state().holders[handler_], this)) earlier->handler_ = 0;
    audio::setVolume(handler_, volume * state().volumeEff);
    audio::play(suono_, handler_, loops);
    isPlayed_ = true;
}

void SoundEffect::playSingle(double volume) {
    if (!isPlaying()) play(volume);
}

void SoundEffect::setVolume(double volume) {
    // Kept without the player's factor, so that volumeChanged can apply a new one: 0.5 asked for
    // at a setting of 4 sounds at 0.5 * 0.4 = 0.2.
    vImpostato_ = volume;
    audio::setVolume(handler_, volume * state().volumeEff);
}

void SoundEffect::fadeIn(Millis time, double volume) {
    vImpostato_ = volume;
    if (isPlaying()) audio::fade(handler_, volume * state().volumeEff, time);
}

void SoundEffect::fadeOut(Millis time) {
    // Or a change of the player's setting would bring it back.
    fadeIn(time, 0);
}

bool SoundEffect::isPlaying() const {
    return audio::isPlaying(handler_);
}

void SoundEffect::setPaused(bool paused) {
    paused ? audio::pause(handler_) : audio::resume(handler_);
}

void SoundEffect::forceFree() {
    if (!handler_) return;
    audio::stop(handler_);
    state().holders[std::exchange(handler_, 0)] = nullptr;
    isPlayed_ = false;
}

void SoundEffect::free() {
    if (!handler_ || keepMeAlive_) return;
    print("distruggo: ", fileName_, " ", key_);
    forceFree();
}

namespace soundMng {

void init() {
    state();
}

void initSoundEffects() {
    print("sounds initSoundEffects...");
    state();
}

void loadAllSoundEffects(Action callback, bool immediate) {
    // A call during a running load drops its callback too.
    if (state().loading.isActive()) return;
    if (!immediate) return loadFrom(state().effetti.begin(), callback);
    for (auto& [key, entry] : state().effetti) entry.loadSoundEffect();
    callback();
}

SoundEffect* findEffetto(std::string_view key) {
    const auto found = state().effetti.find(key);
    return found == state().effetti.end() ? nullptr : &found->second;
}

SoundEffect& effetto(std::string_view key) {
    if (SoundEffect* entry = findEffetto(key)) return *entry;
    reportMissing("sound", key);
    return state().silent;
}

void volumeChanged(double setting, Volume tipo) {
    const double factor = setting * 0.1;
    if (tipo == Volume::volumeMusic) {
        state().volumeMusic = factor;
        audio::setVolume(kMusicChannel, factor);
        return;
    }
    state().volumeEff = factor;
    for (SoundEffect* entry : state().holders)
        if (entry) entry->setVolume(entry->vImpostato());
}

double volumeEff() {
    return state().volumeEff;
}

double volumeMusic() {
    return state().volumeMusic;
}

void playMusic(std::string_view key, Millis fadeOut, double volume) {
    SoundState& music = state();
    // Leaving a scene cancels every timer, ours too; the track asked for then has yet to start.
    const bool wasCutShort = music.isSwitching && !music.musicSwitch.isActive();
    if (key == music.musicKey && !wasCutShort) return;
    musicFadeOut(kMusicChannel, fadeOut);
    music.musicKey = key;
    music.isSwitching = true;
    music.musicSwitch.cancel();
    // The extra millisecond lets the fade end before startTrack stops the channel. Another key
    // given during the wait cancels this timer, so the last one wins.
    music.musicSwitch = timers::start(fadeOut + 1ms, [volume] { startTrack(volume); });
}

const std::string& currentMusic() {
    return state().musicKey;
}

void musicFadeIn(int channel, double volume) {
    audio::setVolume(channel, 0);
    audio::fade(channel, volume * state().volumeMusic, kMusicFadeIn);
}

void musicFadeOut(int channel, Millis time) {
    audio::fade(channel, 0, time);
}

void pauseAll(bool pause) {
    for (SoundEffect* entry : state().holders)
        if (entry) entry->setPaused(pause);
}

void onSceneDestroy() {
    // Frees `keepMeAlive` effects too, but their loaded sounds stay in memory for the next play.
    for (auto& [key, entry] : state().effetti) entry.forceFree();
}

}  // namespace soundMng

double loudnessAt(Vec2 listener, Vec2 source) {
    constexpr double kFallOff = 0.000005;
    const Vec2 gap = source - listener;
    // Offsets of 200 and 300 give 60000 * 0.000005 = 0.3, so a loudness of 0.7; from a product of
    // 200000 on, the result is 0.
    return std::max(0.0, 1 - std::abs(gap.x * gap.y) * kFallOff);
}

bool triplettaSuoni(std::string_view suonoBase, int quanti, double vol, double loudness) {
    if (loudness <= 0) return false;
    std::vector<SoundEffect*> idle;
    bool isKnown = false;
    for (int variant = 1; variant <= quanti; ++variant) {
        SoundEffect* entry = soundMng::findEffetto(std::string(suonoBase) + std::to_string(variant));
        isKnown |= entry != nullptr;
        if (entry && !entry->isPlaying()) idle.push_back(entry);
    }
    // Having all variants busy is normal, so a report is made just when none of them has an entry.
    if (!isKnown) reportMissing("sound", concat(suonoBase, 1));
    if (idle.empty()) return false;
    randomOf(idle)->playSingle(vol * loudness);
    return true;
}

}  // namespace mirefall
