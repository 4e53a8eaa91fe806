// Text counted in characters. A byte that is not valid UTF-8 counts as one character.
#pragma once

#include <string>
#include <string_view>

namespace mirefall {

namespace utf8 {
int length(std::string_view text);
/// `count` characters from character `first`, counted from 0; fewer where the text ends.
std::string substr(std::string_view text, int first, int count);
std::u32string decode(std::string_view text);
}  // namespace utf8

}  // namespace mirefall
