// Which function makes resources of which kind of source.
#pragma once

#include <string_view>

#include "core/job.h"

namespace content {

struct Maker {
    std::string_view extension;
    void (*make)(Job&);
    // The folder of the tool that holds the maker's code: when that changes, its sources are made again.
    std::string_view codeFolder;
};

// Null when the file's extension is not known.
const Maker* findMaker(const fs::path& source);
// Hand-made files pass through as they are, and take the place of whatever a source makes at the same path.
void copyFile(Job& job);

}  // namespace content
