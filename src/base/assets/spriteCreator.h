// Keeps the sprite catalogue up to date with the sheet descriptions that a sprite editor exports.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mirefall::spriteCreator {

struct Report {
    std::vector<std::string> merged;    ///< The descriptions' file names.
    std::vector<std::string> problems;  ///< One line for each description that was left where it is.
};

/// Merges the descriptions in the resource folder's "lib/img/sprites/raw/" into its catalogue, saves it, and
/// then deletes those it merged. Throws `PackError` when the catalogue cannot be read or saved.
Report execute(const std::filesystem::path& resources);

}  // namespace mirefall::spriteCreator
