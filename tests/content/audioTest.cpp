// What the sound and music sources mean, and what is said about wrong ones.
#include <gmock/gmock.h>

#include "audio/audio.h"

namespace content::audio {
namespace {

// A sine rises through zero once in each period, so over one second the count is its pitch in
// hertz. The loop starts one sample in because it looks back at the sample before, and the signal
// must reach toSeconds.
int cyclesBetween(const Signal& signal, double fromSeconds, double toSeconds) {
    int cycles = 0;
    for (std::size_t i = samplesIn(fromSeconds) + 1; i < samplesIn(toSeconds); ++i) {
        cycles += signal[i - 1] < 0 && signal[i] >= 0;
    }
    return cycles;
}

TEST(AudioLanguage, NotesSoundAtTheirPitchAndTimeAndFollowTheChords) {
    // At 60 beats a minute the four steps take a second each: a5, held on by the dash, a rest,
    // then the chord's third. The bar repeats for the second chord, whose third sounds from 7 to
    // 8.
    const char* source =
        "part tone\n  sine\n"
        "track t.wav tempo=60\n  chords Am F#\n  play tone octave=3 | a5 - . 3\n";
    const Signal track = record(parseLines(source, "t.music")).at(0).signal;
    ASSERT_EQ(track.size(), samplesIn(8));
    EXPECT_NEAR(cyclesBetween(track, 0.5, 1.5), 880, 1);
    EXPECT_EQ(cyclesBetween(track, 2.1, 2.9), 0);
    EXPECT_NEAR(cyclesBetween(track, 3, 4), 262, 1);  // C, the third of A minor
    EXPECT_NEAR(cyclesBetween(track, 7, 8), 233, 1);  // A sharp, the third of F sharp
}

TEST(AudioLanguage, AWrongSourceNamesFileLineAndFault) {
    const std::string band = "part tone\n  sine\ntrack t.wav\n  chords C C C\n";
    const std::pair<std::string, std::string> cases[] = {
        {"sound a.ogg\n  sine decay=1", "f:1: the name must end in"},
        {"sound a.wav\n  sine decay=1\n  thud", "f:3: nothing above is called 'thud'"},
        {"part a\n  a", "f:2: nothing above is called 'a'"},
        {"sound a.wav\n  sine decay=1 lowpas=300", "f:2: "},
        {"sound a.wav\n  sine decay=-1", "f:2: decay must be from 0"},
        {"sound a.wav\n  noise", "f:2: outside a loop"},
        {"sound a.wav\n  voice decay=1 vowels=axe", "f:2: vowels"},
        {"sound a.wav\n  sine decay=1 gain=0", "f:1: this is silent"},
        {band + "  chords H", "f:5: 'H' is not a chord"},
        {band + "  play tone\n    | c4\n    | c4 h4\n    | .", "f:7: 'h4' is not a note"},
        {band + "  play tone | c4 d4 e4", "f:5: 3 steps do not fit"},
        {band + "  play tone | c4 | d4", "f:5: 2 bars do not repeat evenly"},
    };
    for (const auto& [source, message] : cases) {
        // Parsing stays outside the matcher, so the fault has to come from record().
        const Lines lines = parseLines(source, "f");
        EXPECT_THAT([&] { record(lines); }, testing::ThrowsMessage<SourceError>(testing::StartsWith(message)))
            << source;
    }
}

}  // namespace
}  // namespace content::audio
