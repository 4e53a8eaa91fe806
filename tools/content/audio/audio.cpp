/*
 * Turns the lines of an audio source into sound files. The top-level blocks are handled in order
 * and share one cookbook: a part just adds a recipe, a sound adds its recipe and renders it at
 * once, and a track plays from the recipes gathered so far. Sounds and tracks then get echo and
 * room, are folded, cut or trimmed to length, and are levelled last. The file name's ending picks
 * the format.
 */
#include "audio/audio.h"

#include <algorithm>

#include "audio/encoding.h"
#include "audio/score.h"

namespace content::audio {
namespace {

struct Loudness {
    double decibels;
    double windowSeconds;
};

constexpr Loudness kEffectLoudness{-15, 0.15};
// Music lies under the effects: the player has to hear what is coming.
constexpr Loudness kMusicLoudness{-22, 3};
constexpr double kCutOffSeconds = 0.01;

void addSpace(Signal& signal, const Line& line) {
    if (line.option("echo")) {
        addEcho(signal, rangedOption(line, "echo", 0, 0.001, 2),
                rangedOption(line, "feedback", 0.35, 0.01, 0.9));
    }
    // A wetter room is also a larger one.
    const double room = rangedOption(line, "room", 0, 0, 1);
    if (room > 0) addRoom(signal, room, 0.25 + 3.5 * room);
}

void levelTo(const Loudness& loudness, Signal& signal, const Line& line) {
    // No gain can bring pure silence up to a loudness, so it is reported as a mistake in the
    // source.
    if (std::ranges::all_of(signal, [](float sample) { return sample == 0; })) line.fail("this is silent");
    level(signal, loudness.decibels + rangedOption(line, "level", 0, -30, 6), loudness.windowSeconds);
}

void cutTo(Signal& signal, double seconds) {
    signal.resize(samplesIn(seconds));
    const std::size_t fade = samplesIn(kCutOffSeconds);
    // Runs backwards from the end: the last sample is multiplied by 0. The shortest length
    // allowed, 0.02 seconds, is longer than the fade, so the index stays inside the signal.
    for (std::size_t i = 0; i < fade; ++i) signal[signal.size() - 1 - i] *= 1.0f * i / fade;
}

const std::string& fileNameOf(const Line& line) {
    const std::string& name = line.word(1);
    if (!name.ends_with(".wav") && !name.ends_with(".mp3")) line.fail("the name must end in .wav or .mp3");
    return name;
}

Recording recordSound(const Block& block, Cookbook& cookbook) {
    const Line& line = block.line;
    line.allowOptions({"loop", "length", "level", "room", "echo", "feedback"});
    const std::string& name = fileNameOf(line);
    // A given loop lasts at least half a second, which leaves 0 free to mean that there is none.
    const double loop = rangedOption(line, "loop", 0, 0.5, 60);
    Chance chance(name);
    // The recipe stays in the cookbook under the name without its ending, so later blocks can use
    // door.wav as "door".
    const Recipe& recipe = cookbook.define(fs::path(name).stem(), block);
    Signal signal = renderRecipe(recipe, {.heldSeconds = loop, .looping = loop > 0}, chance);
    // Echo and room come before the fold, so that their tails run on into the loop's start instead
    // of being cut off.
    addSpace(signal, line);
    if (loop > 0) {
        foldIntoLoop(signal, samplesIn(loop));
    } else if (line.option("length")) {
        cutTo(signal, rangedOption(line, "length", 0, 0.02, 60));
    } else {
        trimSilentTail(signal);
    }
    // Folding and cutting change the loudness, so levelling has to follow them.
    levelTo(kEffectLoudness, signal, line);
    return {name, std::move(signal), loop > 0};
}

Recording recordTrack(const Block& block, const Cookbook& instruments) {
    const Line& line = block.line;
    line.allowOptions({"tempo", "beats", "level", "room", "echo", "feedback"});
    const std::string& name = fileNameOf(line);
    Chance chance(name);
    auto [signal, seconds] = performTrack(block, instruments, chance);
    addSpace(signal, line);
    foldIntoLoop(signal, samplesIn(seconds));
    levelTo(kMusicLoudness, signal, line);
    return {name, std::move(signal), true};
}

}  // namespace

std::vector<Recording> record(const Lines& source) {
    Cookbook cookbook;
    std::vector<Recording> recordings;
    for (const Block& block : nest(source)) {
        const std::string& command = block.line.word(0);
        if (command == "part") {
            block.line.allowOptions({});
            cookbook.define(block.line.word(1), block);
        } else if (command == "sound") {
            recordings.push_back(recordSound(block, cookbook));
        } else if (command == "track") {
            recordings.push_back(recordTrack(block, cookbook));
        } else {
            block.line.fail("expected 'part', 'sound' or 'track', not '" + command + "'");
        }
    }
    return recordings;
}

void makeAudio(Job& job) {
    // The whole source is recorded before the first file is written.
    for (const auto& [fileName, signal, isLoop] : record(job.lines())) {
        job.write(job.folder() + fileName,
                  fileName.ends_with(".mp3") ? encodeMp3(signal, isLoop) : encodeWav(signal));
    }
}

}  // namespace content::audio
