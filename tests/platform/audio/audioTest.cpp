/*
 * Checks how long sounds last, as read from their bytes, and how channels play, pause and fade.
 * Time moves only through `step`, 60 steps to the second, so the tests can name the very step on
 * which a channel falls free.
 */
#include "platform/audio/audio.h"
#include "platform/audio/duration.h"
#include "support/runFixture.h"

namespace mirefall {
namespace {

using namespace std::string_literals;

/// Half a second: 8 bits, mono, 8000 Hz.
std::string halfSecondWav() {
    return "RIFF\xc4\x0f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\xa0\x0f\0\0"s +
           std::string(4000, '\x80');
}

using Audio = RunFixture;

TEST_F(Audio, ReadsDurationsFromHeadersAndRefusesWhatIsNoSound) {
    std::string mp3 = "ID3\4\0\0\0\0\0\2xx"s;
    for (int i = 0; i < 10; ++i) mp3 += "\xff\xf3\x44\xc0"s + std::string(92, 'x');  // 24 kHz, 32 kbit/s.
    // Ten frames of 96 bytes; at 32 kbit/s, or 4 bytes a millisecond, each lasts 24 ms.
    EXPECT_EQ(soundDuration(mp3), 240ms);
    EXPECT_EQ(soundDuration(halfSecondWav()), 500ms);
    // Cut to the 44 bytes of header and 2000 of sound: the length follows the bytes present, not
    // the 4000 that the header announces.
    EXPECT_EQ(soundDuration(halfSecondWav().substr(0, 2044)), 250ms);
    for (std::size_t size = 0; size <= 44; ++size) {
        EXPECT_FALSE(soundDuration(halfSecondWav().substr(0, size)));
        EXPECT_FALSE(soundDuration(mp3.substr(0, size)));
    }
    EXPECT_FALSE(audio::loadSound("hello", "greeting.wav"));
    EXPECT_TRUE(logged("greeting.wav"));
}

TEST_F(Audio, ChannelsFollowTheGameClockThroughRepeatsPausesAndSuspension) {
    const Ref<Sound> sound = audio::loadSound(halfSecondWav(), "test");
    // Channel 1 is set aside, so the search for a free one begins at 2.
    audio::reserveChannels(1);
    // One repeat makes two plays of half a second, so channel 2 is busy for 60 steps.
    audio::play(sound, 2, 1);
    audio::play(sound, 3);
    // Paused before the first step, channel 3 keeps its whole half second, the 30 steps it plays
    // after `resume`, and counts as taken meanwhile.
    audio::pause(3);
    run().suspend();
    run().resume();
    step(59);
    EXPECT_EQ(audio::findFreeChannel(), 4);
    step();
    EXPECT_EQ(audio::findFreeChannel(), 2);
    audio::resume(3);
    step(29);
    EXPECT_TRUE(audio::isPlaying(3));
    step();
    EXPECT_FALSE(audio::isPlaying(3));
}

TEST_F(Audio, AFadeReachesItsVolumeAndLeavesTheSoundPlaying) {
    audio::play(audio::loadSound(halfSecondWav(), "test"), 1, kForever);
    audio::fade(1, 0, 1s);
    step(30);
    EXPECT_NEAR(audio::volume(1), 0.5, 1e-6);
    step(30);
    EXPECT_EQ(audio::volume(1), 0);
    EXPECT_TRUE(audio::isPlaying(1));

    audio::fade(1, 1, 1s);
    // Setting the volume by hand ends the fade; otherwise the ten steps would have moved it on
    // from 0.25.
    audio::setVolume(1, 0.25);
    step(10);
    EXPECT_EQ(audio::volume(1), 0.25);
}

}  // namespace
}  // namespace mirefall
