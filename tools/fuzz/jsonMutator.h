// Mutations that keep a JSON text JSON: a value changed, a member added, dropped or copied, a text made of
// pieces of the others. They reach what byte flips leave behind the parser.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirefall::fuzz {

/// Nothing when the text is not JSON.
std::optional<std::string> mutateJson(std::string_view text, unsigned seed);

}  // namespace mirefall::fuzz
