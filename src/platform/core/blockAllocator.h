// A standard allocator over blocks (platform/core/blocks.h).
#pragma once

#include <cstddef>
#include <new>

#include "platform/core/blocks.h"

namespace mirefall::blocks {

/// For the small buffers of containers that a frame reads, which the general allocator would scatter over a
/// page each: a buffer of up to `kLargest` bytes is a block, a larger one comes from the general allocator.
template <class T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        if constexpr (kIsOverAligned)
            return static_cast<T*>(take(count * sizeof(T), std::align_val_t{alignof(T)}));
        return static_cast<T*>(take(count * sizeof(T)));
    }
    void deallocate(T* buffer, std::size_t count) noexcept {
        if constexpr (kIsOverAligned)
            give(buffer, count * sizeof(T), std::align_val_t{alignof(T)});
        else
            give(buffer, count * sizeof(T));
    }

    template <class U>
    bool operator==(const Allocator<U>&) const noexcept {
        return true;
    }

private:
    static constexpr bool kIsOverAligned = alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__;
};

}  // namespace mirefall::blocks
