#include "platform/core/random.h"

#include <random>

#include "platform/core/runState.h"

namespace mirefall {
namespace {

// The standard fixes this engine's output but not its distributions', so those are written out here.
struct Generator {
    std::mt19937_64 engine{1};
};

}  // namespace

double randomUnit() {
    constexpr int kMantissaBits = 53;
    return static_cast<double>(runState<Generator>().engine() >> (64 - kMantissaBits)) /
           static_cast<double>(std::uint64_t{1} << kMantissaBits);
}

int randomInt(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(runState<Generator>().engine() % count));
}

void seedRandom(std::uint64_t seed) {
    runState<Generator>().engine.seed(seed);
}

}  // namespace mirefall
