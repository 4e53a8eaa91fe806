// The key store: an archive whose one entry holds the keys of outside services, wrapped by `hank`.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace mirefall {

/// Keeps a text from being read at a glance; it is no cipher.
namespace hank {
std::string encode(std::string_view text);
std::optional<std::string> decode(std::string_view text);
}  // namespace hank

namespace keyStore {
inline constexpr std::string_view kFileName = "data2.bin";
/// The plain JSON object that the store is built from. It is never packed.
inline constexpr std::string_view kSourceName = "keys.tambino";

using Keys = std::map<std::string, std::string, std::less<>>;

/// Builds the store in `folder`; an absent source gives one without keys. Throws `PackError`.
void build(const std::filesystem::path& source, const std::filesystem::path& folder);
/// None when the store is missing or damaged.
Keys read(const std::filesystem::path& folder);
}  // namespace keyStore

}  // namespace mirefall
