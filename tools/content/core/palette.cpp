/*
 * Turns palette lines into ramps and resolves colour names against them. The `find` lookups answer
 * nullptr or nullopt for an unknown name; `ramp` and `color` wrap them and throw through
 * `Line::fail`, which adds the file and line. The constructor uses the same lookups while it fills
 * `ramps_`, so the order of the lines matters.
 */
#include "core/palette.h"

#include <algorithm>
#include <charconv>

namespace content {
namespace {

std::optional<Color> parseHex(std::string_view digits) {
    uint32_t value = 0;
    const char* last = digits.data() + digits.size();
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // Parsing stops at the first character that is no hex digit, so "12345g" is refused here.
    if (std::from_chars(digits.data(), last, value, 16).ptr != last) return std::nullopt;
    if (digits.size() == 6) value = value << 8 | 0xff;
    return Color{uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
}

}  // namespace

Color Ramp::operator[](int tone) const {
    return tones[std::clamp(tone, 0, kToneCount - 1)];
}

Palette::Palette(const Lines& lines) {
    for (const Line& line : lines) {
        if (line.words.size() != 1 + kToneCount) line.fail("a ramp is a name and five colours");
        if (findRamp(line.word(0))) line.fail("there is already a ramp '" + line.word(0) + "'");
        Ramp ramp{.name = line.word(0)};
        for (int tone = 0; tone < kToneCount; ++tone) {
            const auto hex = parseHex(line.word(1 + tone));
            // Bare hex is tried before names. A name can reach only ramps from earlier lines, as
            // this one is not yet in `ramps_`.
            ramp.tones[tone] = hex ? *hex : color(line.word(1 + tone), line);
        }
        ramps_.push_back(ramp);
    }
}

const Ramp* Palette::findRamp(std::string_view name) const {
    const auto found = std::ranges::find(ramps_, name, &Ramp::name);
    return found == ramps_.end() ? nullptr : &*found;
}

std::optional<Color> Palette::findColor(std::string_view name) const {
    if (name.empty()) return std::nullopt;
    if (name == "none") return Color{};
    if (name.front() == '#') return parseHex(name.substr(1));
    // A whole name wins, so a ramp called "wood3" hides tone 3 of "wood". Otherwise the last
    // character is the tone, counted from 0: "wood3" is kLight, and "wood7" is nothing.
    if (const Ramp* whole = findRamp(name)) return (*whole)[kBase];
    const int tone = name.back() - '0';
    const Ramp* owner = findRamp(name.substr(0, name.size() - 1));
    if (!owner || tone < 0 || tone >= kToneCount) return std::nullopt;
    return (*owner)[tone];
}

const Ramp& Palette::ramp(std::string_view name, const Line& line) const {
    const Ramp* found = findRamp(name);
    if (!found) line.fail("the palette has no ramp '" + std::string(name) + "'");
    return *found;
}

Color Palette::color(std::string_view name, const Line& line) const {
    const auto found = findColor(name);
    if (!found) line.fail("the palette has no colour '" + std::string(name) + "'");
    return *found;
}

}  // namespace content
