/*
 * Guards against level data that is too large or too long. The checks throw through `reject`, so a
 * caller can use the returned value without testing it again.
 */
#include "play/loader/limits.h"

#include "platform/core/log.h"
#include "world/level.h"

namespace mirefall::caricaSchema {

void reject(std::string_view key, std::string_view problem) {
    throw LevelError(concat(level().schema.source(), ": \"", key, "\" ", problem));
}

double sizeOf(const Record& entry, std::string_view key) {
    const double size = entry.number(key);
    // Written as a negated range, so that NaN, which fails every comparison, is rejected too.
    if (!(size >= 1 && size <= kLargestSize)) reject(key, concat("must lie between 1 and ", kLargestSize));
    return size;
}

// The fallback is returned as it is, without a range check.
double sizeOf(const Record& entry, std::string_view key, double fallback) {
    return entry.maybeNumber(key) ? sizeOf(entry, key) : fallback;
}

// Zero passes, and a group with it makes no clones.
int copiesOf(const Record& entry, std::string_view key) {
    const int count = entry.integer(key);
    if (count < 0 || count > kMostCopies) reject(key, concat("must lie between 0 and ", kMostCopies));
    return count;
}

// Limits only the magnitude: zero, negative values and exactly 100000 pass, and a missing key is
// ignored. NaN is rejected.
void checkGeometry(const Record& entry) {
    for (const char* key :
         {"x",         "y",          "w",       "h",      "minX",      "maxX",   "minY",   "maxY",
          "halfWidth", "halfHeight", "piediY",  "piediH", "corrimano", "xScale", "yScale", "scale",
          "rotation",  "anchorX",    "anchorY", "pickaX", "pickaY",    "toY"})
        // A value of the wrong type is left to the builder, which logs it once as it falls back.
        if (entry.isNumber(key) && !(std::abs(entry.number(key)) <= kFarthestPlace))
            reject(key, "is out of range");
}

void checkLength(const Record& schema, std::string_view list) {
    const int most = list == "zombies" ? kMostZombies : kMostEntries;
    if (std::ssize(schema.list(list)) > most) reject(list, concat("has more than ", most, " entries"));
}

}  // namespace mirefall::caricaSchema
