// The libFuzzer entry of one target, whose name the build gives as MIREFALL_FUZZ_TARGET.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzz.h"
#include "fuzz/jsonMutator.h"

namespace {

const mirefall::fuzz::Target* const target = mirefall::fuzz::findTarget(MIREFALL_FUZZ_TARGET);

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

/// Half of the mutations of a JSON input keep it JSON.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    if (target->isJson && seed % 2 == 0) {
        const std::optional<std::string> mutated =
            mirefall::fuzz::mutateJson({reinterpret_cast<const char*>(data), size}, seed / 2);
        if (mutated && mutated->size() <= maxSize) {
            std::memcpy(data, mutated->data(), mutated->size());
            return mutated->size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        target->feed({reinterpret_cast<const char*>(data), size});
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: %s\n", MIREFALL_FUZZ_TARGET, failure.what());
        std::abort();
    }
    return 0;
}
