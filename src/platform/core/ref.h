// Shared handles. The count lives in the object, so a handle can be made from any pointer to it, from
// `this` in a constructor too, and functions take plain pointers.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "platform/core/blocks.h"

namespace mirefall {

class RefCounted : public KeptInBlocks {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

    void retain() const { ++count_; }
    void release() const {
        if (--count_ == 0) delete this;
    }
    int useCount() const { return count_; }

private:
    mutable int count_ = 1;  // The first count is makeRef's, held while the constructor runs.
};

/// May be declared, copied and destroyed where `T` is only forward-declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other.object_, other.counted_) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    Ref(Ref&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
    ~Ref() {
        if (counted_) counted_->release();
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    Ref(T* object, const RefCounted* counted) : object_(object), counted_(counted) {
        if (counted_) counted_->retain();
    }

    T* object_ = nullptr;
    const RefCounted* counted_ = nullptr;
};

template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    Ref<T> ref(new T(std::forward<Args>(args)...));
    ref->release();
    return ref;
}

}  // namespace mirefall
