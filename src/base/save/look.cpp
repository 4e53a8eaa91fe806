/*
 * Converts a figure's look to and from JSON and finds its members by name, all from one table that
 * pairs each saved name with its member. `fromJson` and `toJson` hand that table to `Fields`
 * together with the range of each value. `fromOthers` decodes in the same way first, and then goes
 * over the raw values again with stricter rules.
 */
#include "base/save/look.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/save/fields.h"
#include "base/util/constants.h"

namespace mirefall {
namespace {

constexpr int kSkins = 6;

struct Member {
    std::string_view name;
    int Look::*value;
};

// A new member of `Look` needs a row here, or it is neither saved nor found by name. A name ending
// in "_c" is taken for a colour, and what stands before it must name a palette.
constexpr Member kMembers[]{
    {"counter", &Look::counter},       {"skin", &Look::skin},
    {"pelle", &Look::pelle},           {"pelle_c", &Look::pelle_c},
    {"occhi", &Look::occhi},           {"occhi_c", &Look::occhi_c},
    {"occhiali", &Look::occhiali},     {"occhiali_c", &Look::occhiali_c},
    {"trucco", &Look::trucco},         {"trucco_c", &Look::trucco_c},
    {"capelli", &Look::capelli},       {"capelli_c", &Look::capelli_c},
    {"barba", &Look::barba},           {"barba_c", &Look::barba_c},
    {"cappello", &Look::cappello},     {"cappello_c", &Look::cappello_c},
    {"busto", &Look::busto},           {"busto_c", &Look::busto_c},
    {"gambe", &Look::gambe},           {"gambe_c", &Look::gambe_c},
    {"lineamenti", &Look::lineamenti},
};

const Member* findMember(std::string_view name) {
    const Member* found = std::ranges::find(kMembers, name, &Member::name);
    return found == std::end(kMembers) ? nullptr : found;
}

/// Looks also come from other players, and each value names a picture or a colour.
Range rangeOf(std::string_view name) {
    if (name == "skin") return {0, kSkins};
    // "capelli_c" loses its last two characters and asks for the palette of "capelli"; with 12
    // colours there the range would be 1 to 12.
    if (name.ends_with("_c"))
        return {1, static_cast<int>(util::colori::paletteOf(name.substr(0, name.size() - 2)).size())};
    for (const StyleRange& styles : lookAmmessi)
        if (styles.part == name) return {styles.lowest, styles.highest};
    // `counter` and `occhi` end here, as `lookAmmessi` has no row for them, and get the default
    // `Range`.
    return {};
}

/// A number, or a text that holds one, with nothing after the point, brought into its range; booleans are
/// not numbers here.
std::optional<int> wholeNumber(const Json& value, Range range) {
    if (!value.is_number() && !value.is_string()) return std::nullopt;
    const std::optional<double> number = json::number(value);
    // Infinity equals its own floor, so it needs the separate test. 2.0 passes as 2, while 2.5
    // gives nothing.
    if (!number || !std::isfinite(*number) || std::floor(*number) != *number) return std::nullopt;
    // Clamped while still a double, because converting a number too large for an int is undefined.
    // For "gambe", 1e12 becomes 6.
    return static_cast<int>(std::clamp<double>(*number, range.lowest, range.highest));
}

/// Only reading changes the record.
Fields::List fieldsOf(const Look& look) {
    // One list serves both directions, which is why the const is cast away. It holds a reference,
    // so the look must outlive the list.
    return [&l = const_cast<Look&>(look)](Fields& field) {
        for (const auto& [name, value] : kMembers) field(name, l.*value, rangeOf(name));
        field.rest(l.extra);
    };
}

}  // namespace

int* Look::field(std::string_view name) {
    const Member* member = findMember(name);
    return member ? &(this->*member->value) : nullptr;
}

int Look::get(std::string_view name) const {
    const Member* member = findMember(name);
    return member ? this->*member->value : 0;
}

std::string Look::toJson() const {
    return Fields::write(fieldsOf(*this));
}

std::optional<Look> Look::fromJson(std::string_view text, std::vector<std::string>* wrongKeys) {
    Look look;
    if (!Fields::read(text, fieldsOf(look), wrongKeys)) return std::nullopt;
    return look;
}

std::optional<Look> Look::fromOthers(std::string_view text, std::vector<std::string>* wrongKeys) {
    std::vector<std::string> wrong;
    // Gives the defaults and the extra keys; `wrong` is always passed, so that nothing is logged
    // here.
    std::optional<Look> look = fromJson(text, &wrong);
    if (!look) return look;
    const Json record = json::parse(text);
    for (const auto& [name, value] : kMembers) {
        const Json& given = json::at(record, name);
        // An absent or null key keeps the value that `fromJson` left.
        if (given.is_null()) continue;
        // Replaces what `fromJson` decoded: 9 for "gambe" becomes 6, while true or 2.5 becomes
        // `kUnreadable` and is reported, once even if `fromJson` already listed the key.
        const std::optional<int> number = wholeNumber(given, rangeOf(name));
        (*look).*value = number.value_or(kUnreadable);
        if (!number && std::ranges::find(wrong, name) == wrong.end()) wrong.emplace_back(name);
    }
    // Appended, so keys that the caller gathered before are kept.
    if (wrongKeys) wrongKeys->insert(wrongKeys->end(), wrong.begin(), wrong.end());
    return look;
}

}  // namespace mirefall
