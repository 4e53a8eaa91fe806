// What the last build read and wrote for each source.
#pragma once

#include <map>

#include "core/files.h"

namespace content {

struct Made {
    uint64_t stamp = 0;  // hash of the maker's code and of every input; 0 after a fault
    std::vector<std::string> inputs;
    std::vector<std::string> outputs;
};

using Manifest = std::map<std::string, Made>;

// Empty when there is no such file.
Manifest loadManifest(const fs::path& path);
void saveManifest(const fs::path& path, const Manifest& manifest);

}  // namespace content
