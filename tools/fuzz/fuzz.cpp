/*
 * Lists the fuzz targets by name and holds what they can share: the choice of resource folder, a
 * run that turns fatal errors into exceptions, and a file writer.
 */
#include "fuzz/fuzz.h"

#include <algorithm>
#include <cstdlib>

#include "app/entry.h"
#include "platform/core/guard.h"
#include "platform/system/files.h"

namespace mirefall::fuzz {
namespace {

constexpr Target kTargets[] = {
    {"saves", feedSaves},     {"archive", feedArchive, false},   {"sprites", feedSprites},
    {"level", feedLevel},     {"commands", feedCommands, false}, {"texts", feedTexts},
    {"answers", feedAnswers},
};

}  // namespace

std::span<const Target> targets() {
    return kTargets;
}

const Target* findTarget(std::string_view name) {
    const auto found = std::ranges::find(kTargets, name, &Target::name);
    // Points into the constant table, so the result stays valid and needs no freeing.
    return found == std::end(kTargets) ? nullptr : found;
}

std::filesystem::path builtResources() {
    // The environment variable takes precedence over the built-in folder.
    if (const char* folder = std::getenv("MIREFALL_RESOURCES")) return folder;
    return app::builtResources();
}

FuzzRun::FuzzRun(const std::filesystem::path& resources) {
    run_.emplace(RunOptions{.resources = resources, .documents = documents_.path(), .quiet = true});
}

void FuzzRun::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        run_->step();
        // Checked after every frame, so the run stops at the first one that leaves an error.
        if (const std::optional<std::string>& error = fatalError())
            throw FuzzFailure("unhandled error: " + *error);
    }
}

void writeFile(const std::filesystem::path& folder, std::string_view relative, std::string_view bytes) {
    const std::filesystem::path file = folder / relative;
    // `relative` may name subfolders, which must exist before the file is written.
    std::filesystem::create_directories(file.parent_path());
    if (!files::write(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace mirefall::fuzz
