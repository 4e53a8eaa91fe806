#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/blocks.h"
#include "platform/physics/world.h"

namespace mirefall {
namespace {

TEST(BoxMemory, GivenBackServesTheNextOfItsSize) {
    if (!blocks::kIsKeeping) GTEST_SKIP() << "Box2D's memory is the general allocator's here";
    void* chunk = b2Alloc(16 * 1024);
    void* other = b2Alloc(100);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(chunk) % 64, 0U);
    b2Free(chunk);
    void* small = b2Alloc(100);
    EXPECT_NE(small, chunk);
    b2Free(small);
    EXPECT_EQ(b2Alloc(16 * 1024), chunk);
    b2Free(chunk);
    b2Free(other);
    b2Free(nullptr);
}

}  // namespace
}  // namespace mirefall
