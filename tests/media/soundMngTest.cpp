/*
 * Plays effects and music through the sound manager and checks what reaches the audio channels.
 * The fixture asks for every effect while it is constructed, so a test can play at once; the
 * loading test restarts the run to get back to a state without them. Effects borrow a channel
 * while they sound, and music has kMusicChannel to itself. Playback and fades move on only as a
 * test steps or waits.
 */
#include "base/config/gameSettings.h"
#include "media/sound/soundMng.h"
#include "support/runFixture.h"

namespace mirefall {
namespace {

using soundMng::effetto;
using soundMng::kMusicChannel;

class SoundMng : public RunFixture {
protected:
    SoundMng() { soundMng::loadAllSoundEffects({}, true); }
    std::string anyTrack() { return gameSettings::audioFiles().canzoni.begin()->first; }
};

TEST_F(SoundMng, LoadsEveryEffectInStagesAndIsSilentUntilThen) {
    restart();
    int calls = 0;
    soundMng::loadAllSoundEffects([&] { ++calls; });
    // Two requests overlap here, yet the count must still be 1 after five further steps.
    soundMng::loadAllSoundEffects([&] { ++calls; });
    effetto("tuono").play();
    EXPECT_FALSE(effetto("tuono").isPlaying());
    ASSERT_TRUE(stepUntil([&] { return calls > 0; }));
    step(5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(missing.empty());

    effetto("nonesuch").play();
    EXPECT_EQ(missing, std::vector<std::string>{"sound nonesuch"});
}

TEST_F(SoundMng, AnEndedEffectLosesItsChannelAndCannotTouchTheNextHolder) {
    SoundEffect &click = effetto("bottone"), &rain = effetto("pioggia");
    click.play();
    const int channel = click.handler();
    EXPECT_NE(channel, kMusicChannel);
    ASSERT_TRUE(stepUntil([&] { return !click.isPlaying(); }));
    rain.play(0.5, kForever);
    ASSERT_EQ(rain.handler(), channel);

    // The channel number now belongs to rain, so these calls on its former holder must not reach
    // it. The third argument of play() forbids a rewind, so the ended click stays silent too.
    click.setVolume(1);
    click.forceFree();
    click.play(1, 0, true);
    EXPECT_FALSE(click.isPlaying());
    EXPECT_TRUE(rain.isPlaying());
    soundMng::volumeChanged(5, soundMng::Volume::volumeEff);
    // Rain was started at 0.5 and the setting is 5 out of 10: 0.5 * 0.5 = 0.25.
    EXPECT_DOUBLE_EQ(audio::volume(channel), 0.25);

    rain.fadeOut(0ms);
    soundMng::volumeChanged(10, soundMng::Volume::volumeEff);
    EXPECT_EQ(audio::volume(channel), 0);
    soundMng::onSceneDestroy();
    EXPECT_FALSE(rain.isPlaying());
}

TEST_F(SoundMng, MusicStartsAfterTheLastSwitchEvenWhenTimersWereCancelled) {
    soundMng::playMusic("nonesuch", 100ms);
    soundMng::playMusic(anyTrack(), 500ms, 0.5);
    wait(400ms);
    EXPECT_FALSE(audio::isPlaying(kMusicChannel));
    // Drops the pending start of the track asked for above; the next request must arrange its own
    // start and not count on that timer.
    timers::cancelAll();
    soundMng::playMusic(anyTrack(), 1ms, 0.5);
    wait(1100ms);
    EXPECT_EQ(audio::volume(kMusicChannel), 0.5);

    soundMng::playMusic(anyTrack());
    step(5);
    EXPECT_EQ(audio::volume(kMusicChannel), 0.5);
    soundMng::playMusic("nonesuch");
    step(5);
    EXPECT_TRUE(audio::isPlaying(kMusicChannel));
    EXPECT_EQ(audio::volume(kMusicChannel), 0);
}

TEST_F(SoundMng, OnlyAForcedFreeStopsWhatIsKeptAliveAndASingleReplaysWhatNoRewindWillNot) {
    SoundEffect kept("kept", "lib/sounds/effects/bottone.wav", true);
    kept.loadSoundEffect();
    kept.play();
    kept.free();
    EXPECT_TRUE(kept.isPlaying());
    kept.forceFree();
    EXPECT_FALSE(kept.isPlaying() || kept.isPlayed());

    SoundEffect& click = effetto("bottone");
    click.play();
    ASSERT_TRUE(stepUntil([&] { return !click.isPlaying(); }));
    click.play(1, 0, true);
    EXPECT_FALSE(click.isPlaying());
    click.playSingle(0.5);
    EXPECT_TRUE(click.isPlaying());
    click.free();
    EXPECT_FALSE(click.isPlaying() || click.isPlayed());
}

TEST_F(SoundMng, TheMusicVolumeTakesEffectAtOnceAndOnTheNextTrack) {
    const auto& canzoni = gameSettings::audioFiles().canzoni;
    ASSERT_GE(canzoni.size(), 2u);
    soundMng::playMusic(canzoni.begin()->first);
    wait(1100ms);
    EXPECT_EQ(audio::volume(kMusicChannel), 1);
    soundMng::volumeChanged(5, soundMng::Volume::volumeMusic);
    EXPECT_EQ(audio::volume(kMusicChannel), 0.5);
    soundMng::playMusic(std::next(canzoni.begin())->first, 100ms, 0.5);
    wait(1200ms);
    // The setting of 5 from before still applies to a new track: 0.5 asked * 0.5 = 0.25.
    EXPECT_EQ(audio::volume(kMusicChannel), 0.25);
}

TEST_F(SoundMng, TriplettaUsesEachIdleVariantOnce) {
    EXPECT_EQ(loudnessAt({0, 0}, {5000, 0}), 1);
    EXPECT_FALSE(triplettaSuoni("porta", 3, 1, loudnessAt({0, 0}, {500, -500})));
    // Three calls take the three variants, so the fourth finds none idle. An offset of -500 in
    // height is too faint to play, while -200 halves the 0.5 asked for to 0.25.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(triplettaSuoni("porta", 3, 0.5, loudnessAt({0, 0}, {500, -200})));
    EXPECT_FALSE(triplettaSuoni("porta", 3));
    EXPECT_DOUBLE_EQ(effetto("porta2").vImpostato(), 0.25);
}

}  // namespace
}  // namespace mirefall
