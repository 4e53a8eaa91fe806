// A scratch content folder with the real palette and prelude, and a resource folder beside it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/png.h"
#include "driver/build.h"

namespace content {

class ContentFolder : public testing::Test {
protected:
    // Both files are read relative to the working directory, and value() throws if one cannot be
    // read, before the test body runs.
    ContentFolder() {
        for (const char* path : {"palette.txt", "shared/prelude.inc"})
            put(path, readFile(fs::path("content") / path).value());
    }
    ~ContentFolder() override { fs::remove_all(root_); }

    void put(const std::string& path, std::string_view text) { writeFile(source(path), text); }
    fs::path source(const std::string& path) const { return root_ / "content" / path; }
    fs::path output(const std::string& path) const { return root_ / "resources" / path; }
    Canvas picture(const std::string& path) const { return decodePng(readFile(output(path)).value()); }

    BuildReport make(int threads = 2) const {
        return build({.content = root_ / "content", .resources = root_ / "resources", .threads = threads});
    }

private:
    // The process number keeps test programs that run side by side apart. Tests within one process
    // share the path, so the destructor must remove the folder before the next one begins.
    fs::path root_ = fs::temp_directory_path() / ("mirefall-content-" + std::to_string(getpid()));
};

}  // namespace content
