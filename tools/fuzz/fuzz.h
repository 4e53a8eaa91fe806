// The fuzz targets: each hands one input, as it would come from outside the game, to the game's own reader
// of that kind. A fuzzer calls one of them millions of times; the replay test calls them on the inputs kept
// under tests/fuzz/.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/system/run.h"
#include "platform/system/tempFolder.h"

namespace mirefall::fuzz {

/// The game took the input badly without crashing: an unhandled error, or data that does not read back.
struct FuzzFailure : std::logic_error {
    using std::logic_error::logic_error;
};

struct Target {
    std::string_view name;
    void (*feed)(std::string_view input);
    bool isJson = true;  ///< Its inputs are mutated as JSON too.
};

/// In the order of their seed folders.
std::span<const Target> targets();
/// Null when there is none of that name.
const Target* findTarget(std::string_view name);

/// The game's built resources: `MIREFALL_RESOURCES` when it is set, else the folder beside the program.
std::filesystem::path builtResources();

/// A quiet headless run with documents of its own. A frame that ends in an unhandled error fails the input.
class FuzzRun {
public:
    explicit FuzzRun(const std::filesystem::path& resources);

    Run& run() { return *run_; }
    const std::filesystem::path& documents() const { return documents_.path(); }
    void step(int frames = 1);

private:
    TempFolder documents_;
    std::optional<Run> run_;
};

/// Writes `bytes` to `folder / relative`, making the folders on the way.
void writeFile(const std::filesystem::path& folder, std::string_view relative, std::string_view bytes);

void feedSaves(std::string_view input);
void feedArchive(std::string_view input);
void feedSprites(std::string_view input);
void feedLevel(std::string_view input);
void feedCommands(std::string_view input);
void feedTexts(std::string_view input);
void feedAnswers(std::string_view input);

}  // namespace mirefall::fuzz
