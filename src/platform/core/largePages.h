// Memory for what a frame reads, in regions of 2 MB that the system is asked to back with pages of that size.
//
// A frame reads a few lines from each of some hundreds of pages of 4 KB: its nodes, entities, routines'
// frames and Box2D's bodies. Each page it reads needs an entry in the processor's table of recent pages, and
// once drawing or another program has pushed those out, a walk of the page tables, which waits on memory in
// its turn. Carved from regions backed by large pages, the same objects lie on a handful of pages. Where the
// system gives no large pages, the regions are plain memory and nothing else changes.
#pragma once

#include <cstddef>

namespace mirefall::largePages {

inline constexpr std::size_t kRegionSize = std::size_t{2} << 20;

/// `size` bytes, at most a region, aligned to a cache line and never given back: for allocators that keep
/// what they are given for their own next use. Throws `std::bad_alloc` for no bytes, for more than a region
/// and when the system maps no more memory.
void* carve(std::size_t size);

}  // namespace mirefall::largePages
