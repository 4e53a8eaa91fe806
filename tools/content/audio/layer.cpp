/*
 * Renders one layer of a sound into a signal with a peak of 1. The length is fixed first; then the
 * raw tone is made from noise, from ringing modes or by an oscillator, and a voice also passes
 * through the resonances of a mouth. Drive, filters and modulation work on the signal in place,
 * and the ends are shaped near the end. Random values are drawn one after another from the
 * caller's Chance, so changing the order of the steps changes the sound.
 */
#include "audio/layer.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace content::audio {
namespace {

constexpr double kLowestHz = 20;
// Kept below half the sample rate, where tones would alias and the tangent in Filter::tune would
// run off to infinity.
constexpr double kHighestHz = kSampleRate * 0.45;
constexpr double kLoopOverlapSeconds = 0.25;
constexpr double kLnThousand = 6.9078;  // "dying away" is falling to a thousandth
// Pitches and filters move once in this many samples, which spares most of the costly arithmetic.
constexpr std::size_t kControlSamples = 16;

// Moves by equal ratios rather than equal steps, as the ear hears pitch: halfway from 100 to 400
// is 200, not 250. The glide must not be empty, and its values must be above zero.
double glideAt(const Glide& glide, double progress) {
    if (glide.size() == 1) return glide[0];
    const double place = progress * (glide.size() - 1);
    // Capped so that a progress of 1 still has a next point to move towards.
    const std::size_t from = std::min<std::size_t>(place, glide.size() - 2);
    return glide[from] * std::pow(glide[from + 1] / glide[from], place - from);
}

// A smooth random line between -1 and 1.
class Drift {
public:
    explicit Drift(Chance& chance) : chance_(chance), from_(chance.eitherWay()), to_(chance.eitherWay()) {}
    // Moves on by a share of the way between two random points; a new point is drawn each time the
    // next one is reached.
    double advance(double turns) {
        place_ += turns;
        if (place_ >= 1) {
            place_ -= std::floor(place_);
            from_ = to_;
            to_ = chance_.eitherWay();
        }
        // The curve is flat at both points, so the line has no corners where one stretch meets the
        // next.
        return std::lerp(from_, to_, place_ * place_ * (3 - 2 * place_));
    }

private:
    Chance& chance_;
    double from_, to_, place_ = 0;
};

// A state-variable filter, which stays stable while it is swept.
class Filter {
public:
    struct Bands {
        double low, band, high;
    };
    // Only the coefficients change here. The state in first_ and second_ is kept, so a sweep goes
    // on without clicks.
    void tune(double hz, double resonance) {
        gain_ = std::tan(kTurn / 2 * std::min(hz, kHighestHz) / kSampleRate);
        damping_ = 1 / resonance;
        scale_ = 1 / (1 + gain_ * (gain_ + damping_));
    }
    Bands split(double sample) {
        const double high = (sample - (gain_ + damping_) * first_ - second_) * scale_;
        const double band = gain_ * high + first_;
        const double low = gain_ * band + second_;
        first_ = gain_ * high + band;
        second_ = gain_ * band + low;
        // The damping brings the band's peak to 1 whatever the resonance; without it a narrow band
        // would also be a louder one.
        return {low, band * damping_, high};
    }

private:
    double gain_ = 0, damping_ = 1, scale_ = 1, first_ = 0, second_ = 0;
};

void filter(Signal& signal, const Glide& hz, double pitch, double resonance, double Filter::Bands::*band) {
    // An empty glide means that this filter is not wanted. Otherwise the glide is spread over the
    // whole signal, however long that is.
    if (hz.empty()) return;
    Filter filter;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        if (i % kControlSamples == 0) filter.tune(glideAt(hz, 1.0 * i / signal.size()) * pitch, resonance);
        signal[i] = filter.split(signal[i]).*band;
    }
}

// A sawtooth with its jump rounded off, so that high notes do not alias.
double sawAt(double phase, double step) {
    // step is the part of a turn that one sample covers, and samples within one step of the jump
    // are bent towards 0. With a step of 0.1, a phase of 0.95 gives 0.9 - 0.25 = 0.65, and 0.05
    // gives -0.65.
    phase -= std::floor(phase);
    const double saw = 2 * phase - 1;
    const double fromJump = std::min(phase, 1 - phase) / step;
    return fromJump < 1 ? saw - std::copysign((1 - fromJump) * (1 - fromJump), saw) : saw;
}

double waveAt(const Layer& layer, double phase, double step, Chance& chance) {
    switch (layer.timbre) {
        case Timbre::triangle: return 4 * std::abs(phase - std::floor(phase) - 0.5) - 1;
        case Timbre::saw: return sawAt(phase, step);
        // Two saws half a turn apart cancel to a flat line between jumps: at 0.25 this is -0.5 -
        // 0.5 = -1, at 0.75 it is 1. Both edges come out rounded.
        case Timbre::square: return sawAt(phase, step) - sawAt(phase + 0.5, step);
        case Timbre::voice: {
            // A growl is a throat that closes properly only every other time.
            const double cords = sawAt(phase, step) * (1 + layer.growl * std::sin(phase * kTurn / 2));
            return std::lerp(cords, 2 * chance.eitherWay(), layer.breath);
        }
        default: return std::sin(phase * kTurn);
    }
}

void oscillate(Signal& signal, const Layer& layer, double pitch, Chance& chance) {
    Drift waver(chance);
    double phase = 0;
    double step = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        if (i % kControlSamples == 0) {
            // Vibrato and waver add up in semitones, so they bend high and low notes by the same
            // interval; 12 double the frequency.
            const double semitones =
                layer.vibrato.depth * std::sin(kTurn * layer.vibrato.hz * i / kSampleRate) +
                layer.waver.depth * waver.advance(layer.waver.hz * kControlSamples / kSampleRate);
            const double hz = glideAt(layer.hz, 1.0 * i / signal.size()) * pitch * std::exp2(semitones / 12);
            step = std::min(hz, kHighestHz) / kSampleRate;
        }
        signal[i] = waveAt(layer, phase, step, chance);
        // The phase is not wrapped, because the growl needs to tell odd turns from even ones.
        phase += step;
    }
}

// Passes the buzz of the vocal cords through the three resonances of a mouth.
void speak(Signal& signal, const Layer& layer) {
    // The rows follow the order of kVowels, since the vowel's place there is the index.
    constexpr double kFormantHz[kVowels.size()][3] = {{730, 1090, 2440}, {530, 1840, 2480}, {290, 2250, 3000},
                                                      {500, 840, 2410},  {320, 800, 2240},  {240, 480, 2000}};
    constexpr double kFormantGain[] = {1, 0.8, 0.45};
    Signal spoken(signal.size());
    for (std::size_t formant = 0; formant < 3; ++formant) {
        Glide hz;
        // Each vowel becomes a point of the glide, so the mouth moves through them in turn over
        // the layer's length.
        for (const char vowel : layer.vowels) hz.push_back(kFormantHz[kVowels.find(vowel)][formant]);
        Signal resonance = signal;
        // A larger throat lowers the resonances: 2 halves them. Each filter gets a fresh copy of
        // the buzz, not the output of the one before.
        filter(resonance, hz, 1 / layer.throat, 5.0 + 2 * formant, &Filter::Bands::band);
        mixInto(spoken, resonance, 0, kFormantGain[formant]);
    }
    signal = std::move(spoken);
}

struct Mode {
    double ratio, gain, damping;
};

// The ways in which a struck or plucked thing rings; none for the other timbres.
std::span<const Mode> modesOf(Timbre timbre) {
    // The gains and dampings are relative to the mode with ratio 1, and the ratios are multiplied
    // by the note's pitch.
    static constexpr Mode kString[] = {{1, 1, 1},        {2, .6, 1.3},   {3.002, .4, 1.8}, {4.005, .22, 2.4},
                                       {5.01, .16, 3.2}, {6.02, .09, 4}, {8.04, .05, 6}};
    static constexpr Mode kWood[] = {{1, 1, 1}, {2.57, .55, 1.9}, {4.21, .35, 3}, {6.3, .2, 4.5}};
    static constexpr Mode kMetal[] = {{1, 1, 1},       {1.012, .5, 1.1}, {1.59, .8, 1.2}, {2.14, .7, 1.3},
                                      {2.92, .6, 1.7}, {4.15, .5, 2},    {5.43, .4, 2.6}, {7.31, .3, 3.4}};
    static constexpr Mode kGlass[] = {{1, 1, 1}, {1.47, .5, 1.3}, {2.32, .6, 1.6}, {3.89, .3, 2.2}};
    static constexpr Mode kBell[] = {{.5, .35, .9}, {1, 1, 1},     {1.004, .4, 1}, {1.19, .25, 1.6},
                                     {2, .5, 1.8},  {3, .25, 2.6}, {4.07, .2, 4}};
    switch (timbre) {
        case Timbre::string: return kString;
        case Timbre::wood: return kWood;
        case Timbre::metal: return kMetal;
        case Timbre::glass: return kGlass;
        case Timbre::bell: return kBell;
        default: return {};
    }
}

// The envelope lets the lowest mode die away; here the others lose what they lose on top of that.
void ring(Signal& signal, std::span<const Mode> modes, double hz, double decaySeconds) {
    for (const Mode& mode : modes) {
        // A mode that is too high is left out; lowering it to the limit would add a false tone.
        if (hz * mode.ratio > kHighestHz) continue;
        const double angle = kTurn * hz * mode.ratio / kSampleRate;
        // A damping of 2 loses a thousandfold here and another in the envelope. The bell's 0.9
        // puts this slightly above 1, which takes back part of the envelope's fall, so that its
        // low hum outlasts the rest.
        const double kept = std::exp(-kLnThousand * (mode.damping - 1) / (decaySeconds * kSampleRate));
        const double feedback = 2 * kept * std::cos(angle);
        double now = 0;
        // This is the sample before the start of a decaying sine. From it and 0 the recurrence
        // below yields the rest with no sine per sample.
        double before = -mode.gain * std::sin(angle) / kept;
        for (float& sample : signal) {
            sample += now;
            const double next = feedback * now - kept * kept * before;
            before = now;
            now = next;
        }
    }
}

bool isNoise(Timbre timbre) {
    return timbre == Timbre::noise || timbre == Timbre::rumble;
}

void fillWithSource(Signal& signal, const Layer& layer, const Playing& playing, Chance& chance) {
    if (isNoise(layer.timbre)) {
        const double follow = layer.timbre == Timbre::rumble ? 0.04 : 1;
        double value = 0;
        // With a follow of 1 the value is simply the new random number. At 0.04 it moves 4% of the
        // way there, which leaves mostly the low frequencies.
        for (float& sample : signal) sample = value += follow * (chance.eitherWay() - value);
    } else if (const auto modes = modesOf(layer.timbre); !modes.empty()) {
        const double decay =
            layer.decay > 0 ? layer.decay * playing.stretch : 1.0 * signal.size() / kSampleRate;
        // Struck timbres take the first pitch alone; the rest of a glide has no effect on them.
        ring(signal, modes, layer.hz[0] * playing.pitch, decay);
    } else {
        oscillate(signal, layer, playing.pitch, chance);
    }
    if (layer.timbre == Timbre::voice) speak(signal, layer);
}

void modulate(Signal& signal, const Layer& layer, Chance& chance) {
    // Leaving before the Drift is made also draws nothing from chance, so later random values stay
    // as they were.
    if (layer.tremolo.depth == 0 && layer.flutter.depth == 0) return;
    Drift flutter(chance);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double pulse = 0.5 + 0.5 * std::cos(kTurn * layer.tremolo.hz * i / kSampleRate);
        const double swell = 0.5 + 0.5 * flutter.advance(layer.flutter.hz / kSampleRate);
        signal[i] *= (1 - layer.tremolo.depth * pulse) * (1 - layer.flutter.depth * (1 - swell * swell));
    }
}

void applyEnvelope(Signal& signal, double attack, double decay, double release) {
    // The added sample keeps the divisions below from dividing by zero when there is no attack or
    // release.
    const double attackSamples = attack * kSampleRate + 1;
    const double releaseSamples = release * kSampleRate + 1;
    const double kept = decay > 0 ? std::exp(-kLnThousand / (decay * kSampleRate)) : 1;
    double held = 1;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double left = signal.size() - 1 - i;
        signal[i] *= held * std::min(1.0, i / attackSamples) * std::min(1.0, left / releaseSamples);
        // The decay waits until the attack is over, so the sound reaches its full height first.
        if (i >= attackSamples) held *= kept;
    }
}

// Fades both ends so that they add up to a steady level once the loop is folded. Noise adds by power.
void overlapEnds(Signal& signal, bool byPower) {
    const std::size_t overlap = samplesIn(kLoopOverlapSeconds);
    // A quarter of the way in, the ends have 0.25 and 0.75, which add up to 1; by power they have
    // 0.5 and 0.87, whose squares do. The signal must be at least as long as the overlap.
    for (std::size_t i = 0; i < overlap; ++i) {
        const double rise = 1.0 * i / overlap;
        signal[i] *= byPower ? std::sqrt(rise) : rise;
        signal[signal.size() - overlap + i] *= byPower ? std::sqrt(1 - rise) : 1 - rise;
    }
}

// A set length wins over a decay, and a decay over the held time. A held loop gets the overlap in
// place of a release, as extra material to fold back.
double secondsOf(const Layer& layer, const Playing& playing) {
    if (layer.seconds > 0) return layer.seconds * playing.stretch;
    if (layer.decay > 0) return (layer.attack + layer.decay) * playing.stretch;
    return playing.heldSeconds + (playing.looping ? kLoopOverlapSeconds : layer.release);
}

}  // namespace

Signal renderLayer(const Layer& layer, const Playing& playing, Chance& chance) {
    Signal signal(samplesIn(secondsOf(layer, playing)));
    fillWithSource(signal, layer, playing, chance);
    if (layer.drive > 0) {
        // The drive is the peak before squashing, so it sets how hard the wave is bent: a peak of
        // 4 becomes 4 / 5 = 0.8.
        scaleToPeak(signal, layer.drive);
        for (float& sample : signal) sample /= 1 + std::abs(sample);
        // Squashing a lopsided wave pushes it off centre.
        filter(signal, {kLowestHz}, 1, 0.7, &Filter::Bands::high);
    }
    filter(signal, layer.lowPass, playing.pitch, layer.resonance, &Filter::Bands::low);
    filter(signal, layer.highPass, playing.pitch, layer.resonance, &Filter::Bands::high);
    filter(signal, layer.bandPass, playing.pitch, layer.resonance, &Filter::Bands::band);
    modulate(signal, layer, chance);
    // Must match the case in which secondsOf adds the overlap; otherwise sound that belongs to the
    // loop would be faded.
    if (playing.looping && layer.seconds == 0 && layer.decay == 0) {
        overlapEnds(signal, isNoise(layer.timbre));
    } else {
        const double stretch = playing.stretch;
        applyEnvelope(signal, layer.attack * stretch, layer.decay * stretch, layer.release * stretch);
    }
    // The steps above change the peak, so this comes last.
    scaleToPeak(signal, 1);
    return signal;
}

}  // namespace content::audio
