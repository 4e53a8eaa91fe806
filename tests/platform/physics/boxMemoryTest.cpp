#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/core/blocks.h"
#include "platform/physics/world.h"
#include "support/runFixture.h"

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

using BoxMemoryOverLevels = RunFixture;

// Each level's world asks for the pieces that the one before it gave back, its own included: over many levels
// Box2D's memory stays what the first two took, as a new world is made before the old one goes.
TEST_F(BoxMemoryOverLevels, EachWorldTakesWhatTheOneBeforeGaveBack) {
    if (!blocks::kIsKeeping) GTEST_SKIP() << "Box2D's memory is the general allocator's here";
    std::set<const void*> firstTwo, later;
    for (int visit = 0; visit < 6; ++visit) {
        physics::start();
        std::vector<Ref<Shape>> boxes;
        for (int i = 0; i < 300; ++i) {
            boxes.push_back(newRect(nullptr, (i * 37) % 500, (i * 53) % 400, 10, 10));
            boxes.back()->body().create({.type = i % 3 ? BodyType::staticBody : BodyType::dynamic});
        }
        step(3);
        std::set<const void*>& seen = visit < 2 ? firstTwo : later;
        b2World& box = physicsWorld().box();
        seen.insert(&box);
        for (const b2Body* body = box.GetBodyList(); body; body = body->GetNext()) seen.insert(body);
        ASSERT_EQ(box.GetBodyCount(), 300);
        boxes.clear();
        physics::stop();
    }
    EXPECT_TRUE(std::ranges::includes(firstTwo, later));
}

}  // namespace
}  // namespace mirefall
