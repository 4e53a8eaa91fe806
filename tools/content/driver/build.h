// Turns content/lib into the resource folder, redoing only the sources whose inputs or maker have changed.
#pragma once

#include "core/files.h"

namespace content {

struct BuildSettings {
    fs::path content;
    fs::path resources;
    fs::path code;     // the tool's own sources; without them a changed maker goes unnoticed
    std::string only;  // when given, sources whose path lacks this text are left as they are
    int threads = 4;
};

struct BuildReport {
    std::vector<std::string> made;  // the sources that were redone
    std::vector<std::string> errors;
};

// A faulty source does not stop the others. The manifest lies beside the resource folder.
BuildReport build(const BuildSettings& settings);

}  // namespace content
