#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>

#include "platform/core/largePages.h"

namespace mirefall {
namespace {

std::uintptr_t addressOf(const void* piece) {
    return reinterpret_cast<std::uintptr_t>(piece);
}

TEST(LargePages, PiecesLieOnCacheLinesWithinOneRegionAndTooLargeIsRefused) {
    constexpr std::size_t kRegion = largePages::kRegionSize;
    void* first = largePages::carve(100);
    void* second = largePages::carve(1);
    EXPECT_EQ(addressOf(first) % 64, 0U);
    EXPECT_EQ(addressOf(second), addressOf(first) + 128);
    // Whatever is left of the region is too little: the piece starts a region of its own, whole.
    void* whole = largePages::carve(kRegion);
    EXPECT_EQ(addressOf(whole) % kRegion, 0U);
    std::memset(whole, 1, kRegion);
    std::memset(first, 2, 100);
    EXPECT_EQ(static_cast<unsigned char*>(whole)[kRegion - 1], 1);
    EXPECT_THROW(largePages::carve(kRegion + 1), std::bad_alloc);
    EXPECT_THROW(largePages::carve(0), std::bad_alloc);
}

}  // namespace
}  // namespace mirefall
