// A priority queue whose heap has four branches to a node, least first. Each node's children lie next to
// each other, and the heap is half as deep as a binary one, so that taking the least touches fewer lines of
// memory: the path finder takes one cell a frame from each of its searches, long after its last look.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace mirefall::util {

/// Takes out its values in the order that `std::priority_queue<T, std::vector<T>, std::greater<T>>` would,
/// where no two are equal.
template <class T, class Allocator = std::allocator<T>>
class QuadHeap {
public:
    bool empty() const { return values_.empty(); }
    std::size_t size() const { return values_.size(); }
    const T& top() const { return values_.front(); }

    void push(T value) {
        std::size_t hole = values_.size();
        values_.push_back(value);
        while (hole > 0) {
            const std::size_t parent = (hole - 1) / kBranches;
            if (!(value < values_[parent])) break;
            values_[hole] = std::move(values_[parent]);
            hole = parent;
        }
        values_[hole] = std::move(value);
    }

    void pop() {
        T last = std::move(values_.back());
        values_.pop_back();
        if (values_.empty()) return;
        const std::size_t count = values_.size();
        std::size_t hole = 0;
        for (;;) {
            const std::size_t first = hole * kBranches + 1;
            if (first >= count) break;
            std::size_t least = first;
            const std::size_t end = std::min(first + kBranches, count);
            for (std::size_t child = first + 1; child < end; ++child)
                if (values_[child] < values_[least]) least = child;
            if (!(values_[least] < last)) break;
            values_[hole] = std::move(values_[least]);
            hole = least;
        }
        values_[hole] = std::move(last);
    }

private:
    static constexpr std::size_t kBranches = 4;
    std::vector<T, Allocator> values_;
};

}  // namespace mirefall::util
