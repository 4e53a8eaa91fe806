/*
 * Turns a track into one mixed signal. performTrack first has readFrame gather the chords and the
 * length of a bar from all the track's lines, so a `play` line may stand above the chords it uses.
 * Each `play` line then goes through readBars, which checks its steps, and readNotes, which
 * repeats the bars over the chords and gives each note a key, a start and a length. playLine
 * renders those notes with the line's instrument and adds them to the shared mix.
 */
#include "audio/score.h"

#include <cctype>
#include <cmath>

namespace content::audio {
namespace {

// Notes are counted in semitones; instruments are written at this one, the A of 440 Hz.
constexpr int kConcertA = 69;
constexpr double kSoftHitGain = 0.5;
// No player strikes twice alike.
constexpr double kUnevenness = 0.08;

struct Chord {
    int root = 0;
    int third = 4;
    int fifth = 7;
    bool hasSeventh = false;
};

struct Frame {
    std::vector<Chord> chords;  // one for each bar
    int beats = 4;
    double barSeconds = 0;
};

struct Bar {
    const Line* line;
    std::vector<std::string> steps;
};

struct Note {
    int key;
    double start, seconds, gain;
};

// Takes a letter and its sharp or flat off the front of `text`.
std::optional<int> takePitchClass(std::string_view& text) {
    // A letter's place in this string is its distance in semitones above C: c is 0, e 4, f 5, b
    // 11. An accidental may lead just outside the octave, so cb is -1 and b# is 12, which still
    // give the right key once the octave is added.
    const std::size_t natural =
        text.empty() ? text.npos : std::string_view("c d ef g a b").find(std::tolower(text[0]));
    if (natural == text.npos) return std::nullopt;
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    return static_cast<int>(natural) + accidental;
}

Chord readChord(const std::string& name, const Line& line) {
    std::string_view kind = name;
    if (const auto root = takePitchClass(kind)) {
        // The 7 comes off first, so the same kinds serve with and without it: am7 has root 9 and
        // leaves `m`, which gives third 3 and fifth 7.
        const bool hasSeventh = kind.ends_with('7');
        if (hasSeventh) kind.remove_suffix(1);
        if (kind.empty()) return {*root, 4, 7, hasSeventh};
        if (kind == "m") return {*root, 3, 7, hasSeventh};
        if (kind == "dim") return {*root, 3, 6, hasSeventh};
    }
    line.fail("'" + name + "' is not a chord");
}

int readKey(const std::string& name, const Chord& chord, int octave, const Line& line) {
    // Unpitched hits take the key at which the instrument sounds as written.
    if (name == "x" || name == "o") return kConcertA;
    // Over a chord with a seventh, 8 gives that seventh in place of the octave.
    const std::pair<std::string_view, int> degrees[] = {{"1", 0},
                                                        {"3", chord.third},
                                                        {"5", chord.fifth},
                                                        {"8", chord.hasSeventh ? 10 : 12},
                                                        {"10", 12 + chord.third},
                                                        {"12", 12 + chord.fifth}};
    for (const auto& [degree, semitones] : degrees) {
        // Degree 1 of a chord on A in octave 4 is 12 * 5 + 9 = 69. A note written by name, such as
        // a4, brings its own octave and ignores the option.
        if (degree == name) return 12 * (octave + 1) + chord.root + semitones;
    }
    std::string_view rest = name;
    const auto pitchClass = takePitchClass(rest);
    if (!pitchClass || rest.size() != 1 || !std::isdigit(rest[0])) line.fail("'" + name + "' is not a note");
    return 12 * (rest[0] - '0' + 1) + *pitchClass;
}

// The bars on a `play` line and on the lines under it.
std::vector<Bar> readBars(const Block& play, int beats) {
    std::vector<Bar> bars;
    const auto read = [&](const Line& line, std::size_t first) {
        // Each line opens its own bar, so a bar cannot run over two lines, and `bars.back()` below
        // has a bar to return.
        if (first < line.words.size() && line.word(first) != "|") line.fail("a bar begins with |");
        for (std::size_t i = first; i < line.words.size(); ++i) {
            if (line.word(i) == "|") {
                bars.push_back({&line, {}});
            } else {
                bars.back().steps.push_back(line.word(i));
            }
        }
    };
    read(play.line, 2);
    for (const Block& child : play.children) read(child.line, 0);
    if (bars.empty()) play.line.fail("there is nothing to play");
    for (const Bar& bar : bars) {
        const int steps = bar.steps.size();
        // The test for 0 comes first because it guards `beats % steps`. It also catches a | at the
        // end of a line, which opens an empty bar. Four beats take 1, 2, 4 or 8 steps, but not 3
        // or 6.
        if (steps == 0 || (steps % beats != 0 && beats % steps != 0)) {
            bar.line->fail(std::to_string(steps) + " steps do not fit a bar of " + std::to_string(beats) +
                           " beats");
        }
    }
    return bars;
}

std::vector<Note> readNotes(const Block& play, const Frame& frame) {
    const int last = rangedOption(play.line, "to", frame.chords.size(), 1, frame.chords.size());
    // Written bars count from 1 and include the last, while `first` counts from 0: from 3 to 6
    // gives 2 and 6, which is four bars.
    const int first = rangedOption(play.line, "from", 1, 1, last) - 1;
    const int octave = rangedOption(play.line, "octave", 4, 0, 8);
    const std::vector<Bar> bars = readBars(play, frame.beats);
    if ((last - first) % bars.size() != 0) {
        play.line.fail(std::to_string(bars.size()) + " bars do not repeat evenly in " +
                       std::to_string(last - first));
    }
    std::vector<Note> notes;
    std::size_t firstSounding = 0;
    for (int number = first; number < last; ++number) {
        const Bar& bar = bars[(number - first) % bars.size()];
        const double stepSeconds = frame.barSeconds / bar.steps.size();
        double time = number * frame.barSeconds;
        for (const std::string& step : bar.steps) {
            // Notes from `firstSounding` on are still sounding. A struck step moves it to its own
            // new notes, a . moves it past them all, and a - leaves it, so the loop below
            // lengthens the same notes again, even across a bar line. With steps of 0.5 seconds,
            // `x - - .` gives one note of 1.5.
            if (step != "-") firstSounding = notes.size();
            if (step != "-" && step != ".") {
                for (const std::string& name : split(step, '+')) {
                    const int key = readKey(name, frame.chords[number], octave, *bar.line);
                    notes.push_back({key, time, 0, name == "o" ? kSoftHitGain : 1});
                }
            }
            for (std::size_t i = firstSounding; i < notes.size(); ++i) notes[i].seconds += stepSeconds;
            time += stepSeconds;
        }
    }
    return notes;
}

void playLine(Signal& mix, const Block& play, const Frame& frame, const Cookbook& instruments,
              Chance& chance) {
    play.line.allowOptions({"gain", "octave", "from", "to"});
    const auto instrument = instruments.find(play.line.word(1), play.line);
    const double gain = rangedOption(play.line, "gain", 1, 0, 10);
    std::map<std::pair<int, std::size_t>, Signal> rendered;  // by key and length: most notes come again
    for (const Note& note : readNotes(play, frame)) {
        // An empty entry has yet to be rendered. A later note of the same key and length reuses
        // the sound, random touches included, and differs only in start and gain.
        Signal& sound = rendered[{note.key, samplesIn(note.seconds)}];
        if (sound.empty()) {
            const Playing playing{.pitch = std::exp2((note.key - kConcertA) / 12.0),
                                  .heldSeconds = note.seconds};
            sound = renderRecipe(*instrument, playing, chance);
            scaleToPeak(sound, 1);
        }
        mixInto(mix, sound, note.start, gain * note.gain * (1 + kUnevenness * chance.eitherWay()));
    }
}

Frame readFrame(const Block& track) {
    Frame frame;
    frame.beats = rangedOption(track.line, "beats", frame.beats, 1, 12);
    frame.barSeconds = frame.beats * 60 / rangedOption(track.line, "tempo", 100, 20, 400);
    for (const Block& child : track.children) {
        const Line& line = child.line;
        if (line.word(0) == "play") continue;
        if (line.word(0) != "chords")
            line.fail("a track holds 'chords' and 'play', not '" + line.word(0) + "'");
        for (std::size_t i = 1; i < line.words.size(); ++i)
            frame.chords.push_back(readChord(line.word(i), line));
    }
    if (frame.chords.empty()) track.line.fail("a track needs its chords, one for each bar");
    return frame;
}

}  // namespace

Performance performTrack(const Block& track, const Cookbook& instruments, Chance& chance) {
    const Frame frame = readFrame(track);
    Performance performance{.seconds = frame.chords.size() * frame.barSeconds};
    for (const Block& child : track.children) {
        if (child.line.word(0) == "play") playLine(performance.signal, child, frame, instruments, chance);
    }
    return performance;
}

}  // namespace content::audio
