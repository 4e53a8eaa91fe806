// The last few values pushed, oldest first, held in place rather than on the heap: for a short history that
// is read on every frame, whose items then lie beside their owner's other fields.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace mirefall::util {

/// Answers as a `std::vector<T>` would that drops its first item whenever a push finds it holding `N`.
template <class T, std::size_t N>
class LastFew {
public:
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    const T& back() const { return items_[size_ - 1]; }
    void pop_back() { --size_; }

    void push_back(const T& item) {
        if (size_ == N) {
            std::move(items_.begin() + 1, items_.end(), items_.begin());
            --size_;
        }
        items_[size_++] = item;
    }

private:
    std::array<T, N> items_{};
    std::size_t size_ = 0;
};

}  // namespace mirefall::util
