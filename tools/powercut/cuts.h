// The power cuts: the saver started on one documents folder, killed at a random moment while it writes,
// and started again, over and over.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>

namespace mirefall::powercut {

struct CutOptions {
    int kills = 20;
    std::uint64_t seed = 1;
    std::filesystem::path saver;  ///< This program, which saves when asked to.
    /// The longest wait before a kill, once the first save is through. Several rounds of saves fit in it.
    int longestDelayMicros = 20'000;
};

struct CutReport {
    int kills = 0;
    int foundOld = 0, foundNew = 0;  ///< Starts that found the last finished save, or the one cut short.
    int midWrite = 0;                ///< Kills that came while a new file was being written.
    double seconds = 0;
};

/// A start that found neither the old nor the new save.
struct CutFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

CutReport cut(const CutOptions& options);

}  // namespace mirefall::powercut
