// A new empty folder that is deleted with its handle: the documents of a run that should leave no trace.
#pragma once

#include <filesystem>

namespace mirefall {

class TempFolder {
public:
    /// Throws `StartupError` when none can be made.
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace mirefall
