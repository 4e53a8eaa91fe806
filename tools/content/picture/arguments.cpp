/*
 * Turns the words and options of one command line into typed values. The constructor sorts out the
 * flags, so the rest of the words can be asked for by position, and the readers evaluate them
 * through the scope, so a variable may stand where a number or a paint is expected. Colour names
 * are resolved by the palette. Bad input ends in the line's own fail. style() gathers flags and
 * options into a single Style and also rejects options that the command does not know.
 */
#include "picture/arguments.h"

#include <algorithm>
#include <cmath>

namespace content::picture {
namespace {

// In the order of their enums.
constexpr std::string_view kShadings[] = {"flat", "bevel", "inset", "ball", "tube", "pipe"};
constexpr std::string_view kDirections[] = {"down", "up", "left", "right", "out"};

constexpr std::string_view kFlags[] = {"edge", "outline", "hollow", "drop", "clip", "behind", "center"};
constexpr std::string_view kStyleOptions[] = {"tex",   "strength", "wear",   "to",   "dir",  "fade",
                                              "power", "alpha",    "dither", "soft", "mist", "patches"};

// Flags may stand anywhere in a line, as they are recognised by spelling alone. A positional value
// spelled like one, such as a variable called "drop", would therefore be lost from the positions.
bool isFlag(std::string_view word) {
    return std::ranges::count(kFlags, word) + std::ranges::count(kShadings, word) > 0;
}

}  // namespace

// The small addition keeps a half that arithmetic has left just short from rounding down.
int nearestCell(double value) {
    // Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2. Rounding the same way on both
    // sides of zero keeps evenly spaced shapes evenly spaced.
    return static_cast<int>(std::floor(value + 0.5 + 1e-9));
}

// Keeps references to all three arguments and pointers into line.words, so they must outlive this
// object and the words must not change meanwhile. Word 0 is the command and is skipped.
Arguments::Arguments(const Line& line, const Scope& scope, const Palette& palette)
    : line_(line), scope_(scope), palette_(palette) {
    for (size_t i = 1; i < line.words.size(); ++i) {
        if (!isFlag(line.words[i])) values_.push_back(&line.words[i]);
    }
}

void Arguments::expect(size_t least, size_t most, std::string_view form) const {
    if (count() < least || count() > most)
        line_.fail("expected '" + line_.word(0) + " " + std::string(form) + "'");
}

const std::string& Arguments::word(size_t position) const {
    if (position >= count()) line_.fail("a value is missing in '" + line_.text + "'");
    return *values_[position];
}

int Arguments::cell(size_t position) const {
    return nearestCell(number(position));
}

// The count must be odd, pairs plus one paint: "poly 0 0 4 0 4 4 red" has seven values and gives
// three points. The loop's i + 1 < count() leaves the paint out.
std::vector<Point> Arguments::points() const {
    if (count() < 3 || count() % 2 == 0) line_.fail("expected '" + line_.word(0) + " X Y X Y ... PAINT'");
    std::vector<Point> points;
    for (size_t i = 0; i + 1 < count(); i += 2) points.push_back({cell(i), cell(i + 1)});
    return points;
}

double Arguments::option(std::string_view key, double fallback) const {
    const auto given = line_.option(key);
    return given ? scope_.number(*given, line_) : fallback;
}

Paint Arguments::paint(const std::string& word) const {
    const Value value = scope_.value(word, line_);
    if (const double* shift = std::get_if<double>(&value))
        return {.kind = Paint::Kind::kShift, .shift = *shift};
    const std::string& text = std::get<std::string>(value);
    if (text == "none") return {.kind = Paint::Kind::kErase};

    // A missing mark counts as the end of the text, so the substr calls below need no special
    // case. Capping sign at the @ keeps a sign inside the opacity from being read as a shift.
    const size_t at = std::min(text.find('@'), text.size());
    const size_t sign = std::min(text.find_first_of("+-"), at);
    const std::string name = text.substr(0, sign);
    Ink ink{.color = palette_.color(name, line_)};
    // The full name is tried as a ramp first, which gives the base tone; then the last character
    // is taken as a tone digit, so "red3" means tone 3 of "red". A colour that belongs to no ramp
    // keeps the plain ink made above.
    if (const Ramp* whole = palette_.findRamp(name))
        ink = Ink::of(*whole, kBase);
    else if (const Ramp* ramp = palette_.findRamp(name.substr(0, name.size() - 1)))
        ink = Ink::of(*ramp, name.back() - '0');
    if (sign < at) ink = ink.shifted(scope_.number(text.substr(sign, at - sign), line_));
    if (at < text.size()) ink = ink.faded(scope_.number(text.substr(at + 1), line_));
    return {.ink = ink};
}

// Empty when the option is absent, which lets style() treat the two uses differently: "dir" falls
// back to down, while "fade" stays unset. The cast relies on kDirections having the order of the
// enum.
std::optional<Direction> Arguments::direction(std::string_view key) const {
    const auto given = line_.option(key);
    if (!given) return std::nullopt;
    const auto found = std::ranges::find(kDirections, scope_.text(*given, line_));
    if (found == std::end(kDirections)) line_.fail(std::string(key) + " is down, up, left, right or out");
    return static_cast<Direction>(found - kDirections);
}

// The form is NAME[:WIDTH[:HEIGHT]]. With "NAME:4" the height takes over the width, giving 4 by 4;
// with no sizes at all both come from the texture itself. A given size is at least 1.
void Arguments::readTexture(Style& style) const {
    const std::vector<std::string> pieces =
        split(scope_.text(line_.option("tex").value_or("none"), line_), ':');
    if (pieces[0] == "none") return;
    style.texture = findTexture(pieces[0]);
    if (!style.texture) line_.fail("there is no texture '" + pieces[0] + "'");
    const auto size = [&](size_t index, int fallback) {
        return index < pieces.size() ? std::max(1, nearestCell(scope_.number(pieces[index], line_)))
                                     : fallback;
    };
    style.textureWidth = size(1, style.texture->width);
    style.textureHeight = size(2, size(1, style.texture->height));
}

// The options are checked before any is read, so a misspelled one is reported instead of silently
// giving a default.
Style Arguments::style(std::vector<std::string_view> others) const {
    others.insert(others.end(), std::begin(kStyleOptions), std::end(kStyleOptions));
    line_.allowOptions(others);
    Style style{.edge = flag("edge"),
                .outline = flag("outline"),
                .hollow = flag("hollow"),
                .drop = flag("drop"),
                .clip = flag("clip"),
                .behind = flag("behind"),
                .strength = option("strength", 1),
                .wear = option("wear", 0),
                .direction = direction("dir").value_or(Direction::kDown),
                .fade = direction("fade"),
                .power = option("power", 1),
                .opacity = option("alpha", 1),
                .dither = option("dither", line_.option("patches") ? 0.35 : 1),
                .patchSize = option("patches", 0),
                .softness = std::max(0, nearestCell(option("soft", 0))),
                .mistSize = option("mist", 0)};
    // When a line names several shadings, the one latest in kShadings wins, whatever their order
    // in the line.
    for (size_t i = 0; i < std::size(kShadings); ++i) {
        if (flag(kShadings[i])) style.shading = static_cast<Shading>(i);
    }
    if (const auto to = line_.option("to")) style.gradientTo = paint(*to);
    readTexture(style);
    return style;
}

}  // namespace content::picture
