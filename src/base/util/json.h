// Tolerant reading of JSON from files and from the server. Nothing here throws.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace mirefall {

using Json = nlohmann::json;

namespace json {
/// Null when the text is not JSON, or is nested absurdly deep.
Json parse(std::string_view text);
/// Broken UTF-8 is replaced.
std::string dump(const Json& value, bool indented = false);

/// Null when `object` is no object or lacks the key.
const Json& at(const Json& object, std::string_view key);
/// The value when it is a list; else an empty list.
const Json& list(const Json& value);
/// The value when it is an object; else an empty object.
const Json& object(const Json& value);

/// Also from a text that spells one, and from true or false.
std::optional<double> number(const Json& value);
/// Rounded, and kept well within its type.
std::optional<int> integer(const Json& value);
std::optional<std::int64_t> wideInteger(const Json& value);
/// Also from a number.
std::optional<std::string> text(const Json& value);
/// Present and neither false nor null, so 0 is on.
bool isOn(const Json& value);
}  // namespace json

}  // namespace mirefall
