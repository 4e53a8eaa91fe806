// A run on a resource folder that the test fills itself.
#pragma once

#include "base/base.h"
#include "platform/system/files.h"
#include "support/runFixture.h"

namespace mirefall {

// Derived fixtures that need further options set them in their own constructor and call restart()
// again.
class BaseFixture : public RunFixture {
public:
    BaseFixture() {
        options.resources = resources.path();
        options.settings["server"] = "";
        // Comes last, since the run has to start with the options set above.
        restart();
    }

    // A failed write ends only this helper; the test goes on.
    static void put(const std::filesystem::path& file, std::string_view bytes) {
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(files::write(file, bytes));
    }
    void putResource(std::string_view path, std::string_view bytes) { put(resources.path() / path, bytes); }
    void putDocument(std::string_view name, std::string_view bytes) { put(documents.path() / name, bytes); }
    std::string resource(std::string_view path) const {
        return files::read(resources.path() / path).value_or("(absent)");
    }
    std::string document(std::string_view name) const {
        return files::read(documents.path() / name).value_or("(absent)");
    }

    TempFolder resources;
};

}  // namespace mirefall
