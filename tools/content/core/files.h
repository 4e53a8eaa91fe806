// Whole files, folder listings, and the hash that tells whether either has changed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace content {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& path);
// Makes the folders on the way. A reader never sees half a file.
void writeFile(const fs::path& path, std::string_view bytes);
// The files in and below `root / folder`, as sorted paths relative to `root`. Hidden files are left out.
std::vector<std::string> listFiles(const fs::path& root, const std::string& folder);

// FNV-1a, the same on every machine; also a fair seed for whatever must look random.
uint64_t hashOf(std::string_view bytes, uint64_t seed = 0xcbf29ce484222325);

}  // namespace content
