// One layer of a sound: a source, its filters and its envelope.
#pragma once

#include <string>
#include <vector>

#include "audio/signal.h"

namespace content::audio {

enum class Timbre { sine, triangle, saw, square, noise, rumble, voice, string, wood, metal, glass, bell };

// Frequencies spread evenly over the layer's length, which it glides through.
using Glide = std::vector<double>;

struct Wobble {
    double hz = 0;
    double depth = 0;
};

struct Layer {
    Timbre timbre = Timbre::sine;
    Glide hz{440};
    double seconds = 0;  // 0: as long as the note, or all round the loop
    double attack = 0.002;
    double release = 0.01;
    double decay = 0;  // seconds to die away; 0: it holds
    Glide lowPass, highPass, bandPass;
    double resonance = 0.8;
    Wobble vibrato;  // depth in semitones
    Wobble waver;    // the same, but irregular
    Wobble tremolo;  // depth from 0 to 1
    Wobble flutter;  // the same, but irregular
    double drive = 0;

    // Voices only.
    std::string vowels = "a";
    double throat = 1;  // above 1 a larger creature
    double breath = 0.1;
    double growl = 0;
};

constexpr std::string_view kVowels = "aeioum";

// How a layer is played this once.
struct Playing {
    double pitch = 1;
    double stretch = 1;
    double heldSeconds = 0;  // the note or the loop that layers with no length of their own fill
    bool looping = false;
};

// The layer's samples, with a peak of 1.
Signal renderLayer(const Layer& layer, const Playing& playing, Chance& chance);

}  // namespace content::audio
