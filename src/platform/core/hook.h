// Callbacks that stay safe when they replace themselves, remove each other or outlive their owner.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace mirefall {

template <class Signature>
class Hook;

/// One optional callback. Calling an empty hook does nothing and gives a default result. The function is
/// held during the call, so it may replace or destroy its own hook.
template <class R, class... Args>
class Hook<R(Args...)> {
public:
    Hook() = default;
    Hook(std::nullptr_t) {}
    template <class F>
    requires(!std::is_same_v<F, Hook> && std::is_invocable_r_v<R, F&, Args...>) Hook(F function)
        : function_(std::make_shared<std::function<R(Args...)>>(std::move(function))) {}

    explicit operator bool() const { return function_ && *function_; }
    R operator()(Args... args) const {
        if (!*this) return R();
        const auto held = function_;
        return (*held)(std::forward<Args>(args)...);
    }

private:
    std::shared_ptr<std::function<R(Args...)>> function_;
};

using Action = Hook<void()>;

/// Names one listener of a signal; 0 names none.
using ListenerId = int;

template <class Signature>
class Signal;

/// Any number of listeners, called in the order they were added. One removed during a call is not called;
/// one added during a call waits for the next. With a `bool` result all are called, and the result tells
/// whether any answered true. The signal's owner must stay alive during a call.
template <class R, class... Args>
class Signal<R(Args...)> {
public:
    ListenerId add(Hook<R(Args...)> listener) {
        if (depth_ == 0) std::erase_if(listeners_, [](const Listener& l) { return !l.hook; });
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void remove(ListenerId id) {
        for (Listener& listener : listeners_)
            if (listener.id == id) return void(std::exchange(listener.hook, nullptr));
    }
    void clear() {
        for (std::size_t i = 0; i < listeners_.size(); ++i) std::exchange(listeners_[i].hook, nullptr);
    }
    bool empty() const {
        for (const Listener& listener : listeners_)
            if (listener.hook) return false;
        return true;
    }

    R operator()(Args... args) {
        const Calling calling(depth_);
        [[maybe_unused]] bool handled = false;
        for (std::size_t i = 0, count = listeners_.size(); i < count; ++i) {
            if constexpr (std::is_void_v<R>)
                listeners_[i].hook(args...);
            else
                handled |= listeners_[i].hook(args...);
        }
        if constexpr (!std::is_void_v<R>) return handled;
    }

private:
    struct Listener {
        ListenerId id;
        Hook<R(Args...)> hook;
    };
    struct Calling {
        explicit Calling(int& counter) : depth(++counter) {}
        ~Calling() { --depth; }
        int& depth;
    };

    std::vector<Listener> listeners_;
    ListenerId lastId_ = 0;
    int depth_ = 0;
};

/// A member whose death silences the callbacks it guards: for whatever can outlive its owner, server
/// answers above all.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    template <class F>
    auto guard(F function) const {
        return [ token = std::weak_ptr(token_), function = std::move(function) ](
            auto&&... args) mutable requires std::is_invocable_v<F&, decltype(args)...> {
            if (!token.expired()) function(std::forward<decltype(args)>(args)...);
        };
    }
    /// Silences them before the owner's memory goes.
    void end() { token_.reset(); }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

}  // namespace mirefall
