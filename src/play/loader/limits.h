// Bounds on what level data may ask for, so that a slip of the pen is a log line and not a hang.
#pragma once

#include <string_view>

#include "world/record.h"

namespace mirefall::caricaSchema {

inline constexpr double kLargestSize = 20000, kFarthestPlace = 100000;
inline constexpr int kMostCopies = 1000;   ///< Of one group, heap of paper or row of barriers.
inline constexpr int kMostEntries = 5000;  ///< Of one list, once its groups are expanded.
inline constexpr int kMostZombies = 500;

/// Throws a `LevelError` that names the level's file and the key.
[[noreturn]] void reject(std::string_view key, std::string_view problem);

/// A size from 1 to `kLargestSize`; anything else is rejected.
double sizeOf(const Record& entry, std::string_view key);
double sizeOf(const Record& entry, std::string_view key, double fallback);
/// A count from 0 to `kMostCopies`; anything else is rejected.
int copiesOf(const Record& entry, std::string_view key);
/// Rejects a place, size or scale that the physics could not hold.
void checkGeometry(const Record& entry);
/// Rejects a list of the level that has grown too long.
void checkLength(const Record& schema, std::string_view list);

}  // namespace mirefall::caricaSchema
