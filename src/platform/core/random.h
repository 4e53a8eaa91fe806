// The run's one random generator: the same seed gives the same game on any machine.
#pragma once

#include <cstdint>
#include <iterator>

namespace mirefall {

/// From 0 up to but not including 1.
double randomUnit();
/// From `low` to `high`, both included; `low` when the range is empty.
int randomInt(int low, int high);
/// From 1 to `high`.
inline int randomInt(int high) {
    return randomInt(1, high);
}
inline bool oneIn(int chances) {
    return randomInt(chances) == 1;
}
inline int randomSign() {
    return oneIn(2) ? -1 : 1;
}

/// One element of a list that is not empty.
template <class List>
auto randomOf(const List& list) {
    return *std::next(std::begin(list), randomInt(0, static_cast<int>(std::size(list)) - 1));
}

void seedRandom(std::uint64_t seed);

}  // namespace mirefall
