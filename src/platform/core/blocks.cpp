#include "platform/core/blocks.h"

#include <array>
#include <utility>

#include "platform/core/largePages.h"

namespace mirefall::blocks {

namespace {

constexpr std::size_t kSlabSize = 16 * 1024, kSizes = kLargest / kStep;
static_assert(kStep % __STDCPP_DEFAULT_NEW_ALIGNMENT__ == 0 && kMostAligned % kStep == 0);

struct FreeBlock {
    FreeBlock* next;
};

/// A thread's own, so that a block given back on another thread than the one that took it joins the lists
/// of the thread that gives it. Trivially destroyed, so that a thread's end leaves its blocks to whoever
/// still holds them; those its lists hold then are not used again.
struct Lists {
    std::array<FreeBlock*, kSizes> free;
    std::array<char*, kSizes> slab;        ///< Where the next new block of each size is carved.
    std::array<std::size_t, kSizes> left;  ///< Bytes left in that slab.
};

thread_local Lists lists{};

bool isKept(std::size_t size) {
    return kIsKeeping && size > 0 && size <= kLargest;
}

std::size_t sizeIndex(std::size_t size) {
    return (size - 1) / kStep;
}

/// A block lies at a multiple of its size from the start of its slab, which is aligned to a cache line. So a
/// plain block, its size a multiple of the step, has the general allocator's alignment, and an aligned one
/// is kept in its size rounded up to its alignment.
std::size_t alignedSize(std::size_t size, std::align_val_t alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    return (size + align - 1) / align * align;
}

bool isKept(std::size_t size, std::align_val_t alignment) {
    return static_cast<std::size_t>(alignment) <= kMostAligned && isKept(alignedSize(size, alignment));
}

}  // namespace

void* take(std::size_t size) {
    if (!isKept(size)) return ::operator new(size);
    const std::size_t index = sizeIndex(size);
    if (FreeBlock* first = lists.free[index]) {
        lists.free[index] = first->next;
        return first;
    }
    const std::size_t bytes = (index + 1) * kStep;
    if (lists.left[index] < bytes) {
        lists.slab[index] = static_cast<char*>(largePages::carve(kSlabSize));
        lists.left[index] = kSlabSize;
    }
    lists.left[index] -= bytes;
    return std::exchange(lists.slab[index], lists.slab[index] + bytes);
}

void* take(std::size_t size, std::align_val_t alignment) {
    if (!isKept(size, alignment)) return ::operator new(size, alignment);
    return take(alignedSize(size, alignment));
}

void give(void* block, std::size_t size) noexcept {
    if (!block) return;
        // Sized where the compiler has sized deletes, so that the address sanitizer reports a block given
        // back with a size it was not taken with.
#if __cpp_sized_deallocation
    if (!isKept(size)) return ::operator delete(block, size);
#else
    if (!isKept(size)) return ::operator delete(block);
#endif
    FreeBlock*& first = lists.free[sizeIndex(size)];
    first = new (block) FreeBlock{first};
}

void give(void* block, std::size_t size, std::align_val_t alignment) noexcept {
    if (!block) return;
#if __cpp_sized_deallocation
    if (!isKept(size, alignment)) return ::operator delete(block, size, alignment);
#else
    if (!isKept(size, alignment)) return ::operator delete(block, alignment);
#endif
    give(block, alignedSize(size, alignment));
}

}  // namespace mirefall::blocks
