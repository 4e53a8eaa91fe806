// Files in the two folders of the game, and the encodings they use.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mirefall {

namespace files {
const std::filesystem::path& resourceFolder();
const std::filesystem::path& documentsFolder();

/// When one of these fails, `errno` says why.
std::optional<std::string> read(const std::filesystem::path& file);

enum class Access { everyone, ownerOnly };
/// Writes beside the file, checks and syncs, then renames over it, so a failure leaves the old content.
[[nodiscard]] bool write(const std::filesystem::path& file, std::string_view bytes,
                         Access access = Access::everyone);

bool exists(const std::filesystem::path& file);
bool rename(const std::filesystem::path& from, const std::filesystem::path& to);
bool remove(const std::filesystem::path& file);
}  // namespace files

std::string encodeBase64(std::string_view bytes);
std::optional<std::string> decodeBase64(std::string_view text);

std::string encipher(std::string_view bytes, std::string_view key);
std::optional<std::string> decipher(std::string_view bytes, std::string_view key);

}  // namespace mirefall
