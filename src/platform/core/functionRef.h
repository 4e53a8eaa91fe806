// A callable borrowed for the length of one call: no copy and no allocation, for work done many times a frame
// (rays above all). It must not outlive what it refers to; keep a `Hook` for anything stored.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace mirefall {

template <class Signature>
class FunctionRef;

template <class R, class... Args>
class FunctionRef<R(Args...)> {
public:
    /// A plain function, which is kept by value.
    FunctionRef(R (*function)(Args...))
        : function_(function), call_([](const FunctionRef& self, Args... args) -> R {
              return self.function_(std::forward<Args>(args)...);
          }) {}

    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> &&
             !std::is_function_v<std::remove_pointer_t<std::remove_cvref_t<F>>> &&
             std::is_invocable_r_v<R, F&, Args...>) FunctionRef(F&& function)
        : object_(const_cast<void*>(static_cast<const void*>(std::addressof(function)))),
          call_([](const FunctionRef& self, Args... args) -> R {
              return (*static_cast<std::remove_reference_t<F>*>(self.object_))(std::forward<Args>(args)...);
          }) {}

    R operator()(Args... args) const { return call_(*this, std::forward<Args>(args)...); }

private:
    union {
        void* object_;
        R (*function_)(Args...);
    };
    R (*call_)(const FunctionRef&, Args...);
};

}  // namespace mirefall
