#include "platform/core/largePages.h"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>
#include <new>

namespace mirefall::largePages {
namespace {

constexpr std::size_t kLine = 64;

/// A large page must start at a multiple of its size: twice the size is mapped and what lies outside the
/// aligned region is given back at once.
char* mapRegion() {
    void* mapped = mmap(nullptr, 2 * kRegionSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t region = (start + kRegionSize - 1) & ~(kRegionSize - 1);
    const std::uintptr_t end = start + 2 * kRegionSize;
    if (region > start) munmap(mapped, region - start);
    if (end > region + kRegionSize)
        munmap(reinterpret_cast<void*>(region + kRegionSize), end - region - kRegionSize);
    // A refusal leaves the region in small pages, which serve as well.
    madvise(reinterpret_cast<void*>(region), kRegionSize, MADV_HUGEPAGE);
    return reinterpret_cast<char*>(region);
}

struct Regions {
    std::mutex mutex;
    char* next = nullptr;
    std::size_t left = 0;
};

}  // namespace

void* carve(std::size_t size) {
    size = (size + kLine - 1) / kLine * kLine;
    if (size == 0 || size > kRegionSize) throw std::bad_alloc();
    // Never destroyed: blocks may be taken and given back while statics are destroyed.
    static Regions& regions = *new Regions;
    const std::lock_guard lock(regions.mutex);
    if (regions.left < size) {
        regions.next = mapRegion();
        regions.left = kRegionSize;
    }
    regions.left -= size;
    char* const piece = regions.next;
    regions.next += size;
    return piece;
}

}  // namespace mirefall::largePages
