// The libFuzzer entry of one target, whose name the build gives as MIREFALL_FUZZ_TARGET.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const mirefall::fuzz::Target* target = mirefall::fuzz::findTarget(MIREFALL_FUZZ_TARGET);
    try {
        target->feed({reinterpret_cast<const char*>(data), size});
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: %s\n", MIREFALL_FUZZ_TARGET, failure.what());
        std::abort();
    }
    return 0;
}
