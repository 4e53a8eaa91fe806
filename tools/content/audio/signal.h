// Mono sound as a run of samples, and what is done to a whole one: mixing, rooms, loops, levelling.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace content::audio {

constexpr int kSampleRate = 22050;
constexpr double kTurn = 6.283185307179586;

using Signal = std::vector<float>;

inline std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

// Chance that is the same on every machine, seeded by the name of what is being made.
class Chance {
public:
    explicit Chance(std::string_view name) {
        for (const unsigned char letter : name) state_ = (state_ ^ letter) * 16777619u;
    }
    double unit() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ / 4294967296.0;
    }
    double eitherWay() { return 2 * unit() - 1; }

private:
    std::uint32_t state_ = 2166136261u;
};

// Adds `part` from `seconds` on, lengthening the mix as needed.
void mixInto(Signal& mix, const Signal& part, double seconds, double gain);
void scaleToPeak(Signal& signal, float peak);

// Both lengthen the signal by their tail.
void addEcho(Signal& signal, double delaySeconds, double feedback);
void addRoom(Signal& signal, double wet, double decaySeconds);

// Makes the signal `length` samples long. What rings past the end sounds over the start: a loop with no seam.
void foldIntoLoop(Signal& signal, std::size_t length);
void trimSilentTail(Signal& signal);

// Brings the loudest `windowSeconds` to `decibels` (RMS, below full scale), rounding off peaks that would
// clip.
void level(Signal& signal, double decibels, double windowSeconds);

}  // namespace content::audio
