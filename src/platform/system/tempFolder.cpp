/*
 * Makes a uniquely named folder under the system's temporary path and deletes it with all its
 * content when the object goes.
 */
#include "platform/system/tempFolder.h"

#include <cstdlib>

#include "platform/system/run.h"

namespace mirefall {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "mirefall-XXXXXX";
    // `mkdtemp` writes the final name into the string itself.
    if (!mkdtemp(name.data())) throw StartupError("No temporary folder can be made.");
    path_ = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace mirefall
