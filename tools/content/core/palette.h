// The game's colours, read from content/palette.txt: named ramps of five tones, dark to light.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/canvas.h"
#include "core/source.h"

namespace content {

enum Tone : int { kDeep, kShade, kBase, kLight, kGlint, kToneCount };

struct Ramp {
    std::string name;
    std::array<Color, kToneCount> tones;

    // Tones beyond either end give that end.
    Color operator[](int tone) const;
};

class Palette {
public:
    explicit Palette(const Lines& lines);

    const std::vector<Ramp>& ramps() const { return ramps_; }
    const Ramp* findRamp(std::string_view name) const;
    // "wood3", "wood" (its base tone), "#rrggbb", "#rrggbbaa" or "none".
    std::optional<Color> findColor(std::string_view name) const;

    // As above, but an unknown name is a fault of `line`.
    const Ramp& ramp(std::string_view name, const Line& line) const;
    Color color(std::string_view name, const Line& line) const;

private:
    std::vector<Ramp> ramps_;
};

}  // namespace content
