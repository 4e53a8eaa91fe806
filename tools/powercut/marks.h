// The marks that the saver writes into each of its three files, and how the cuts read them back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace mirefall::powercut {

/// Far from the defaults, so that a new game never passes for a save.
inline constexpr int kFirstMark = 1000;

/// The volume holds 0 to 10, so it carries the mark's last digit.
inline int volumeOf(int mark) {
    return mark % 10;
}

/// What a start found: the mark in the progress, the settings, the look and the level picture (-1 for a
/// picture that is none of those written), the files set aside, and the new files that a kill left before
/// they were renamed over the old ones.
struct Found {
    int progress = 0, volume = 0, look = 0, picture = -1;
    int damaged = 0, unfinished = 0;
    std::string line() const;
    static std::optional<Found> fromLine(const std::string& line);
};

/// Starts on `documents` as the game does, tells what it found on standard output, and then saves
/// a new mark into every file (the level picture's is in its colours), over and over, with a line after each
/// round, until it is killed.
int save(const std::string& documents, bool keepSaving);

}  // namespace mirefall::powercut
