// Memory for the objects that a frame visits by the hundred: nodes, entities, routines' frames.
//
// The general allocator hands out blocks of every size from one heap, so that the nodes, sprites and bodies
// that a pass over the level reads one after another lie scattered among strings, lists and the leftovers
// of building the level, each on a page of its own. Blocks of one size are carved here side by side from
// slabs of their own, cut from the regions of large pages (platform/core/largePages.h), and a freed block
// waits for the next object of its size, the last one freed going first as it is the likeliest to be in the
// cache. Slabs are never given back: the lists hold at most as many blocks of a size as were ever alive at
// once. Each thread has lists of its own, so that a block may be freed on any thread.
//
// Under the address sanitizer every block comes from the general allocator and goes back to it, so that a
// use after the end still shows.
#pragma once

#include <cstddef>
#include <new>

namespace mirefall::blocks {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kIsKeeping = false;
#elif defined(__has_feature)
inline constexpr bool kIsKeeping = !__has_feature(address_sanitizer);
#else
inline constexpr bool kIsKeeping = true;
#endif

/// Blocks are kept in steps of this many bytes, up to `kLargest`; larger ones come from the general
/// allocator.
inline constexpr std::size_t kStep = 16, kLargest = 4096;
/// The most that a kept block is aligned to: a cache line.
inline constexpr std::size_t kMostAligned = 64;

void* take(std::size_t size);
void* take(std::size_t size, std::align_val_t alignment);
void give(void* block, std::size_t size) noexcept;
void give(void* block, std::size_t size, std::align_val_t alignment) noexcept;

}  // namespace mirefall::blocks

namespace mirefall {

/// A base whose objects, those of every class derived from it, are made in blocks. Only `new` and `delete`
/// go through them (`std::make_shared` and arrays use the general allocator), and a `delete` through a base
/// must find a virtual destructor, which gives back the size the object was made with.
struct KeptInBlocks {
    static void* operator new(std::size_t size) { return blocks::take(size); }
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return blocks::take(size, alignment);
    }
    static void operator delete(void* block, std::size_t size) noexcept { blocks::give(block, size); }
    static void operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept {
        blocks::give(block, size, alignment);
    }
};

}  // namespace mirefall
