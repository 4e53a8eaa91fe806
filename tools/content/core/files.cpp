/*
 * Reads and replaces whole files, lists folders and hashes bytes. A missing file or folder is an
 * ordinary answer, nullopt or an empty list, while a failed write throws.
 */
#include "core/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace content {

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in || !fs::is_regular_file(path)) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // A rename within one folder swaps the finished file in at once, where writing straight to
    // `path` would expose half of it.
    const fs::path partial = path.string() + ".partial";
    std::ofstream out(partial, std::ios::binary);
    out << bytes;
    // Closing flushes, so the test below also catches a failure in the last bytes.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
    fs::rename(partial, path);
}

std::vector<std::string> listFiles(const fs::path& root, const std::string& folder) {
    std::vector<std::string> paths;
    if (!fs::is_directory(root / folder)) return paths;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            paths.push_back(entry.path().lexically_relative(root).generic_string());
        }
    }
    // The order of a directory walk is unspecified, but the driver searches such a list by halves
    // and hashes it in order.
    std::ranges::sort(paths);
    return paths;
}

uint64_t hashOf(std::string_view bytes, uint64_t seed) {
    for (unsigned char byte : bytes) seed = (seed ^ byte) * 0x100000001b3;
    return seed;
}

}  // namespace content
