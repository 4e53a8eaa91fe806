/*
 * Works on whole sounds in place: mixing, echo, room, looping and loudness. Echo and room lengthen
 * a sound to hold their tail, and foldIntoLoop wraps what passes the end back over the start, so a
 * loop needs its effects before it is folded. The room feeds the dry sound to parallel delay
 * lines, then smears their sum.
 */
#include "audio/signal.h"

#include <algorithm>
#include <cmath>

namespace content::audio {
namespace {

// Peaks above the knee bend towards the ceiling, which leaves room for the overshoot of MP3 decoding.
constexpr float kKnee = 0.5f;
constexpr float kCeiling = 0.84f;
// A click would have to be crushed to be as loud as a drone; it stays quieter instead.
constexpr double kHighestPeakBeforeRounding = 1.2;
constexpr float kInaudible = 0.002f;
// Keeps feedback loops out of denormal numbers, which are very slow.
constexpr float kDenormalGuard = 1e-15f;

float peakOf(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The sum of squares is carried along, adding the newest and dropping the oldest. A sound shorter
// than the window is still divided by the whole of it, so it counts as quieter.
double loudestRms(const Signal& signal, std::size_t window) {
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        energy += signal[i] * signal[i];
        if (i >= window) energy -= signal[i - window] * signal[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / window);
}

// One wall of a room: a repeating reflection that grows duller each time.
void addReflections(Signal& sum, const Signal& dry, std::size_t delay, double decaySeconds) {
    // Each trip round is weakened so that the sound falls to a thousandth, or by 60 dB, in
    // `decaySeconds`. For 1 second and a delay of 541 samples, that is about 0.84 a trip.
    const float feedback = std::pow(0.001, delay / (decaySeconds * kSampleRate));
    const float gain = std::sqrt(1 - feedback * feedback);
    Signal line(delay);
    float dulled = 0;
    for (std::size_t i = 0, slot = 0; i < dry.size(); ++i) {
        sum[i] += line[slot] * gain;
        dulled += 0.6f * (line[slot] - dulled);
        line[slot] = dry[i] + dulled * feedback + kDenormalGuard;
        if (++slot == delay) slot = 0;
    }
}

// An all-pass filter: it smears each echo in time while leaving the balance of frequencies alone.
void diffuse(Signal& signal, std::size_t delay) {
    Signal line(delay);
    std::size_t slot = 0;
    for (float& sample : signal) {
        const float delayed = line[slot];
        line[slot] = sample + 0.6f * delayed;
        sample = delayed - 0.6f * line[slot];
        if (++slot == delay) slot = 0;
    }
}

}  // namespace

void mixInto(Signal& mix, const Signal& part, double seconds, double gain) {
    const std::size_t start = samplesIn(seconds);
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * static_cast<float>(gain);
}

void scaleToPeak(Signal& signal, float peak) {
    const float present = peakOf(signal);
    if (present == 0) return;
    for (float& sample : signal) sample *= peak / present;
}

void addEcho(Signal& signal, double delaySeconds, double feedback) {
    const std::size_t delay = samplesIn(delaySeconds);
    // Counts repeats until one falls below kInaudible: a feedback of 0.5 gives 8 + 1 = 9. Feedback
    // has to lie between 0 and 1, since log(1) is 0.
    const auto audibleRepeats = static_cast<std::size_t>(std::log(kInaudible) / std::log(feedback)) + 1;
    signal.resize(signal.size() + delay * audibleRepeats);
    for (std::size_t i = delay; i < signal.size(); ++i) signal[i] += signal[i - delay] * feedback;
}

void addRoom(Signal& signal, double wet, double decaySeconds) {
    signal.resize(signal.size() + samplesIn(decaySeconds));
    Signal reflections(signal.size());
    // The delays are primes, so their repeats seldom coincide.
    for (const std::size_t delay : {541, 613, 701, 797, 887, 1009}) {
        addReflections(reflections, signal, delay, decaySeconds);
    }
    for (const std::size_t delay : {241, 107, 43}) diffuse(reflections, delay);
    mixInto(signal, reflections, 0, wet / 2);
}

void foldIntoLoop(Signal& signal, std::size_t length) {
    for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

void trimSilentTail(Signal& signal) {
    // An entirely silent signal keeps its length, as nothing is below a floor of 0.
    const float floor = peakOf(signal) * kInaudible;
    while (!signal.empty() && std::abs(signal.back()) < floor) signal.pop_back();
}

void level(Signal& signal, double decibels, double windowSeconds) {
    const double rms = loudestRms(signal, samplesIn(windowSeconds));
    if (rms == 0) return;
    const double gain =
        std::min(std::pow(10, decibels / 20) / rms, kHighestPeakBeforeRounding / peakOf(signal));
    constexpr float kBend = kCeiling - kKnee;
    for (float& sample : signal) {
        sample *= gain;
        // tanh starts with a slope of 1, so the curve leaves the knee without a corner. A peak of
        // 1.2 ends near 0.83, just under the ceiling.
        const float excess = std::abs(sample) - kKnee;
        if (excess > 0) sample = std::copysign(kKnee + kBend * std::tanh(excess / kBend), sample);
    }
}

}  // namespace content::audio
