// Every sound and track of the game, as it comes out of the decoder that the game uses.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <numeric>

#include "audio/audio.h"
#include "audio/encoding.h"

namespace content::audio {
namespace {

class Sounds : public testing::Test {
protected:
    void SetUp() override {
        // SDL reads the driver's name when audio starts, so it is set before the device opens. The
        // dummy driver needs no sound card.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // SDL_mixer converts loaded sounds to the format of the open device. Opening it as mono
        // float is what lets throughFile read a chunk's bytes as a Signal.
        ASSERT_EQ(Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, 1024, nullptr, 0), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_Quit();
    }

    // Encodes the recording by its file name's ending and loads it back from memory, so the checks
    // judge what a player hears and not the raw signal.
    static Signal throughFile(const Recording& recording) {
        const std::string file = recording.fileName.ends_with(".mp3")
                                     ? encodeMp3(recording.signal, recording.isLoop)
                                     : encodeWav(recording.signal);
        // The 1 hands the stream to SDL_mixer to close. The bytes themselves stay in `file`, which
        // must outlive the load.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), file.size()), 1);
        if (!chunk) throw std::runtime_error(Mix_GetError());
        const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
        // `alen` counts bytes, so it is divided by the size of a float. The samples are copied
        // before the chunk is freed.
        Signal heard(samples, samples + chunk->alen / sizeof(float));
        Mix_FreeChunk(chunk);
        return heard;
    }

    // `folder` must end with a slash, as it is joined directly to each file name.
    static std::vector<Recording> recordFolder(const std::string& folder, const std::string& extension) {
        std::vector<Recording> all;
        for (const auto& entry : fs::directory_iterator("content/" + folder)) {
            if (entry.path().extension() != extension) continue;
            Job job("content", folder + entry.path().filename().string());
            std::ranges::move(record(job.lines()), std::back_inserter(all));
        }
        return all;
    }

    // A seam is a jump from the last sample to the first that stands out among its neighbours.
    static void expectNoSeam(const Signal& loop) {
        // The floor keeps near silence from failing: a loop whose steps are all tiny may still
        // jump by 0.003. The loop needs at least 200 samples, as 199 steps are read at each end.
        float largest = 0.002f;
        for (std::size_t i = 1; i < 200; ++i) {
            largest = std::max({largest, std::abs(loop[i] - loop[i - 1]),
                                std::abs(loop.rbegin()[i] - loop.rbegin()[i - 1])});
        }
        EXPECT_LE(std::abs(loop.front() - loop.back()), 1.5f * largest);
    }

    static void expectFitToPlay(const Recording& recording) {
        SCOPED_TRACE(recording.fileName);
        const Signal heard = throughFile(recording);
        ASSERT_EQ(heard.size(), recording.signal.size());
        const auto [lowest, highest] = std::ranges::minmax(heard);
        EXPECT_GT(std::max(highest, -lowest), 0.1f);
        EXPECT_LT(std::max(highest, -lowest), 0.99f);
        // The mean must be close to zero, or the sound carries a constant offset. Starting from
        // 0.0 makes the sum a double.
        EXPECT_NEAR(std::accumulate(heard.begin(), heard.end(), 0.0) / heard.size(), 0, 0.02);
        if (recording.isLoop) {
            expectNoSeam(heard);
        } else {
            // A sound that does not loop has to fade out, since stopping at a loud sample would
            // click.
            EXPECT_NEAR(heard.back(), 0, 0.01);
        }
    }
};

TEST_F(Sounds, EffectsAreAudibleUnclippedSeamlessAndAllDifferent) {
    std::set<Signal> seen;
    for (const Recording& effect : recordFolder("lib/sounds/effects/", ".sound")) {
        expectFitToPlay(effect);
        // The set compares whole signals as recorded, so two effects with the same samples fail
        // even under different names.
        EXPECT_TRUE(seen.insert(effect.signal).second) << effect.fileName;
    }
    // Without this, a folder with no matching file would pass unchecked.
    EXPECT_FALSE(seen.empty());
}

TEST_F(Sounds, TracksAreAudibleUnclippedSeamlessAndLong) {
    const auto tracks = recordFolder("lib/sounds/soundtrack/", ".music");
    EXPECT_GE(tracks.size(), 15u);
    for (const Recording& track : tracks) {
        expectFitToPlay(track);
        EXPECT_GE(track.signal.size(), samplesIn(30)) << track.fileName;
    }
}

TEST_F(Sounds, ASteadyToneGoesRoundAnMp3LoopUnchanged) {
    const Recording hum = record(parseLines("sound hum.mp3 loop=1\n  sine hz=200\n", "hum.sound")).at(0);
    const Signal heard = throughFile(hum);
    ASSERT_EQ(heard.size(), std::size_t{kSampleRate});
    // The peak comes from the signal before encoding, so volume lost in the MP3 fails as well as a
    // shift in time.
    const double peak = std::ranges::max(hum.signal);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        ASSERT_NEAR(heard[i], peak * std::sin(kTurn * 200 * i / kSampleRate), 0.02) << "sample " << i;
    }
}

}  // namespace
}  // namespace content::audio
