// Music and sound effects: `soundMng::effetto("passi").play(0.5)`, `soundMng::playMusic("menu")`.
#pragma once

#include <string>
#include <string_view>

#include "platform/audio/audio.h"
#include "platform/core/hook.h"

namespace mirefall {

/// One effect key. It holds at most one channel, so playing it again cuts it short; sounds that must overlap
/// have several keys. Volumes run from 0 to 1 and are multiplied by the player's setting.
class SoundEffect {
public:
    SoundEffect() = default;
    SoundEffect(std::string key, std::string fileName, bool keepMeAlive);

    /// Silent until the effect is loaded. `loops` counts repeats, or is `kForever`. With `noRewind`, an
    /// effect that has played and was not freed since is left alone.
    void play(double volume = 1, int loops = 0, bool noRewind = false);
    /// Plays once, unless it is playing.
    void playSingle(double volume = 1);
    void setVolume(double volume);
    void fadeIn(Millis time, double volume = 1);
    /// The sound runs on in silence and keeps its channel.
    void fadeOut(Millis time = 1s);
    /// Also true while paused.
    bool isPlaying() const;
    /// Stops it.
    void forceFree();
    /// Stops it unless it is marked `keepMeAlive`.
    void free();

    void loadSoundEffect();
    void setPaused(bool paused);
    /// True from `play` until it is freed, also after the sound has ended.
    bool isPlayed() const { return isPlayed_; }
    /// The volume last asked for.
    double vImpostato() const { return vImpostato_; }
    /// The channel it holds, or 0.
    int handler() const { return handler_; }
    const std::string& key() const { return key_; }

private:
    std::string key_, fileName_;
    bool keepMeAlive_ = false;
    Ref<Sound> suono_;
    int handler_ = 0;
    bool isPlayed_ = false;
    double vImpostato_ = 1;
};

namespace soundMng {

inline constexpr int kMusicChannel = 1;

/// Reserves the music channel.
void init();
/// Makes an entry, not loaded yet, for every effect of the audio file table.
void initSoundEffects();
/// Loads one effect every 10 ms, or all at once, and then calls back. Ignored while a load is running.
void loadAllSoundEffects(Action callback = {}, bool immediate = false);

/// The entry of a key; it may be kept for the whole run. An unknown key is reported and gives a silent one.
SoundEffect& effetto(std::string_view key);
/// Null, with no report, when there is no such key.
SoundEffect* findEffetto(std::string_view key);

enum class Volume { volumeEff, volumeMusic };
/// `setting` is the player's, from 0 to 10.
void volumeChanged(double setting, Volume tipo);
/// The two settings as factors from 0 to 1.
double volumeEff();
double volumeMusic();

/// Fades the present track out and the new one in. A key without a file only fades out.
void playMusic(std::string_view key, Millis fadeOut = 1ms, double volume = 1);
/// The key last given to `playMusic`.
const std::string& currentMusic();
void musicFadeIn(int channel = kMusicChannel, double volume = 1);
void musicFadeOut(int channel = kMusicChannel, Millis time = 1s);

/// Pauses or resumes every effect; the music plays on.
void pauseAll(bool pause);
/// Stops every effect.
void onSceneDestroy();

}  // namespace soundMng

/// How loud something at `source` is for a hero at `listener`, both on screen or both in the level. It falls
/// with the product of the two offsets, so what is level with the hero along either axis is heard in full.
double loudnessAt(Vec2 listener, Vec2 source);

/// Plays one of the effects `suonoBase`1 to `suonoBase``quanti` that is not playing; false when there is
/// none or `loudness` is 0.
bool triplettaSuoni(std::string_view suonoBase, int quanti, double vol = 1, double loudness = 1);

}  // namespace mirefall
