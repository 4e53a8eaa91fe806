#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/core/blockAllocator.h"
#include "platform/core/ref.h"

namespace mirefall {
namespace {

std::uintptr_t addressOf(const void* block) {
    return reinterpret_cast<std::uintptr_t>(block);
}

TEST(Blocks, OfOneSizeLieSideBySideAndAFreedOneGoesFirst) {
    if (!blocks::kIsKeeping) GTEST_SKIP() << "blocks come from the general allocator here";
    // A thread of its own starts with no blocks at hand, whatever this one has freed before.
    std::thread([] {
        // One size of each step, as those of a step share their blocks.
        for (const std::size_t size : {1UL, 40UL, 200UL, 2560UL, blocks::kLargest}) {
            const std::size_t step = (size + blocks::kStep - 1) / blocks::kStep * blocks::kStep;
            void* first = blocks::take(size);
            void* second = blocks::take(size);
            void* third = blocks::take(size);
            EXPECT_EQ(addressOf(second), addressOf(first) + step) << size;
            EXPECT_EQ(addressOf(third), addressOf(second) + step) << size;
            blocks::give(second, size);
            EXPECT_EQ(blocks::take(size), second) << size;
            for (void* block : {first, second, third}) blocks::give(block, size);
        }
    }).join();
}

// Blocks alive at once never overlap, however sizes are taken and given back in between.
TEST(Blocks, AliveAtOnceHaveMemoryOfTheirOwn) {
    struct Held {
        unsigned char* block;
        std::size_t size;
        unsigned char mark;
    };
    std::vector<Held> alive;
    const auto takeOne = [&](std::size_t size) {
        auto* block = static_cast<unsigned char*>(blocks::take(size));
        const auto mark = static_cast<unsigned char>(alive.size() * 7 + 1);
        std::memset(block, mark, size);
        alive.push_back({block, size, mark});
    };
    for (int round = 0; round < 3; ++round) {
        for (const std::size_t edge :
             {0UL, blocks::kStep, blocks::kStep + 1, blocks::kLargest, blocks::kLargest + 1})
            takeOne(edge);
        for (std::size_t i = 0; i < 300; ++i) takeOne(1 + (i * 37 + round * 11) % (blocks::kLargest + 200));
        for (std::size_t i = alive.size(); i-- > 0;)
            if (i % 3 == static_cast<std::size_t>(round)) {
                blocks::give(alive[i].block, alive[i].size);
                alive.erase(alive.begin() + static_cast<std::ptrdiff_t>(i));
            }
    }
    for (const Held& held : alive) {
        for (std::size_t i = 0; i < held.size; ++i)
            if (held.block[i] != held.mark) FAIL() << "a block of " << held.size << " bytes was overwritten";
        blocks::give(held.block, held.size);
    }
}

TEST(Blocks, KeepTheAlignmentAskedFor) {
    for (const std::size_t alignment : {32UL, 64UL, 128UL})
        for (const std::size_t size : {8UL, 40UL, 64UL, 96UL, 300UL, blocks::kLargest}) {
            const std::align_val_t align{alignment};
            std::vector<void*> taken;
            for (int i = 0; i < 5; ++i) {
                taken.push_back(blocks::take(size, align));
                EXPECT_EQ(addressOf(taken.back()) % alignment, 0U) << size << " at " << alignment;
            }
            // Plain blocks of the same size mixed in move none of the aligned ones off their alignment.
            void* plain = blocks::take((size + alignment - 1) / alignment * alignment);
            blocks::give(taken[2], size, align);
            taken[2] = blocks::take(size, align);
            EXPECT_EQ(addressOf(taken[2]) % alignment, 0U) << size << " at " << alignment;
            blocks::give(plain, (size + alignment - 1) / alignment * alignment);
            for (void* block : taken) blocks::give(block, size, align);
        }
}

// A block given back on another thread serves that thread next.
TEST(Blocks, CanBeGivenBackOnAnyThread) {
    void* block = nullptr;
    std::thread([&block] { block = blocks::take(72); }).join();
    blocks::give(block, 72);
    void* again = blocks::take(72);
    if (blocks::kIsKeeping) EXPECT_EQ(again, block);
    blocks::give(again, 72);
}

// What the address sanitizer has in place of the blocks' lists catches a block given back with a size that
// it was not taken with, as a delete through a base without a virtual destructor would do.
TEST(Blocks, GivenBackWithAnotherSizeAreCaughtUnderTheSanitizer) {
    if (blocks::kIsKeeping) GTEST_SKIP() << "only the address sanitizer can see the size";
#if !__cpp_sized_deallocation
    GTEST_SKIP() << "this compiler gives no size to delete";
#endif
    EXPECT_DEATH(blocks::give(blocks::take(40), 56), "new-delete-type-mismatch");
    EXPECT_DEATH(blocks::give(blocks::take(40, std::align_val_t{64}), 56, std::align_val_t{64}),
                 "new-delete-type-mismatch");
}

struct alignas(64) Lined : RefCounted {
    int value = 3;
};

struct Small : RefCounted {
    int value = 1;
};

struct Large : Small {
    char more[200] = {};
};

TEST(Blocks, MakeCountedObjectsWithTheirAlignment) {
    std::vector<Ref<Lined>> made;
    for (int i = 0; i < 20; ++i) made.push_back(makeRef<Lined>());
    for (const Ref<Lined>& each : made) {
        EXPECT_EQ(addressOf(each.get()) % 64, 0U);
        EXPECT_EQ(each->value, 3);
    }
}

// A counted object dropped through its base goes back to the blocks of its own size, and its alignment.
TEST(Blocks, TakeBackCountedObjectsWithTheSizeTheyWereMadeWith) {
    Ref<Small> large = makeRef<Large>();
    void* const largeBlock = dynamic_cast<void*>(large.get());
    large = nullptr;
    void* const next = blocks::take(sizeof(Large));
    if (blocks::kIsKeeping) EXPECT_EQ(next, largeBlock);
    blocks::give(next, sizeof(Large));

    Ref<RefCounted> lined = makeRef<Lined>();
    void* const linedBlock = dynamic_cast<void*>(lined.get());
    lined = nullptr;
    const Ref<Lined> again = makeRef<Lined>();
    if (blocks::kIsKeeping) EXPECT_EQ(again.get(), linedBlock);
}

// A container's buffer is a block while it is small, and comes from the general allocator beyond; growing
// across that edge keeps every value, as does an over-aligned value.
TEST(Blocks, HoldTheSmallBuffersOfContainers) {
    std::vector<int, blocks::Allocator<int>> numbers;
    for (int i = 0; i < 3000; ++i) {
        numbers.push_back(i);
        if (numbers.size() == 8 && blocks::kIsKeeping) {
            const void* const buffer = numbers.data();
            const std::size_t bytes = numbers.capacity() * sizeof(int);
            // Freed by the move to a larger buffer, the block waits for the next one of its size.
            numbers.reserve(2 * numbers.capacity());
            void* const next = blocks::take(bytes);
            EXPECT_EQ(next, buffer);
            blocks::give(next, bytes);
        }
    }
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(numbers[i], i);

    struct alignas(64) Line {
        int value = 3;
    };
    std::vector<Line, blocks::Allocator<Line>> lined(5);
    lined.resize(90);
    for (const Line& each : lined) {
        EXPECT_EQ(addressOf(&each) % 64, 0U);
        EXPECT_EQ(each.value, 3);
    }
    // Beyond the largest block, and for more than a cache line, the alignment comes from the general
    // allocator, which gives no more than 16 unless asked: several buffers, so that one aligned by chance
    // does not hide it.
    struct alignas(128) Wide {
        int value = 4;
    };
    std::vector<std::vector<Line, blocks::Allocator<Line>>> large;
    std::vector<std::vector<Wide, blocks::Allocator<Wide>>> wide;
    for (const std::size_t count : {1, 3, 70, 100, 130}) {
        large.emplace_back(count + 70);
        wide.emplace_back(count);
        EXPECT_EQ(addressOf(large.back().data()) % 64, 0U) << count;
        EXPECT_EQ(addressOf(wide.back().data()) % 128, 0U) << count;
        EXPECT_EQ(wide.back().back().value, 4);
    }
}

}  // namespace
}  // namespace mirefall
