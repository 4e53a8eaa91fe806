/*
 * Reads JSON without throwing on bad data. `parse` turns broken or too deeply nested text into
 * null, `at` gives null for a missing key, and the converters answer null with an empty optional,
 * so callers can chain them and supply a default at the end. The converters are also lenient about
 * type: numbers may arrive as text and the other way round.
 */
#include "base/util/json.h"

#include <nlohmann/json.hpp>

#include "base/util/helpers.h"

namespace mirefall::json {
namespace {

constexpr int kMaxDepth = 100;
constexpr double kIntegerLimit = 1e9, kWideIntegerLimit = 1e15;

/// Copying and writing a value recurse, so a deep one would overflow the stack.
bool isTooDeep(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
        const char letter = text[i];
        // Skips the escaped character, so that an escaped quote does not end the text. Brackets
        // inside a text do not count towards the depth.
        if (letter == '\\') ++i;
        if (letter == '"') inText = !inText;
        if (!inText) depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
    }
    return depth > kMaxDepth;
}

// Clamps before rounding, so the cast cannot overflow: with the limit of `integer`, 5e9 becomes
// 1e9. Halves round away from zero, so 2.5 gives 3.
template <class T>
std::optional<T> rounded(const Json& value, double limit) {
    const auto real = number(value);
    if (!real) return std::nullopt;
    return static_cast<T>(std::llround(std::clamp(*real, -limit, limit)));
}

}  // namespace

Json parse(std::string_view text) {
    if (isTooDeep(text)) return nullptr;
    // The last argument turns exceptions off, and a syntax error comes back as a discarded value.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return nullptr;
    return value;
}

std::string dump(const Json& value, bool indented) {
    // Bytes that are not valid UTF-8 are written as the replacement character instead of throwing.
    // An indent of -1 puts everything on one line.
    return value.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

// The result refers into `object` or to the shared null, so `object` must outlive it. A value that
// is not an object has no keys and gives null.
const Json& at(const Json& object, std::string_view key) {
    static const Json null;
    const auto found = object.find(key);
    return found == object.end() ? null : *found;
}

// Anything but a list counts as an empty one, so callers can loop over the result without
// checking.
const Json& list(const Json& value) {
    static const Json empty = Json::array();
    return value.is_array() ? value : empty;
}

const Json& object(const Json& value) {
    static const Json empty = Json::object();
    return value.is_object() ? value : empty;
}

// true gives 1, and a text such as "12" gives 12; null, lists and objects give nothing.
std::optional<double> number(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_string()) return util::toNumber(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<int> integer(const Json& value) {
    return rounded<int>(value, kIntegerLimit);
}

std::optional<std::int64_t> wideInteger(const Json& value) {
    return rounded<std::int64_t>(value, kWideIntegerLimit);
}

std::optional<std::string> text(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    return std::nullopt;
}

// Only false and null are off. Any other value counts as on, the number 0 and an empty text
// included.
bool isOn(const Json& value) {
    return value.is_boolean() ? value.get<bool>() : !value.is_null();
}

}  // namespace mirefall::json
