// Module state that belongs to the run, so that a new run is a fresh game.
#pragma once

namespace mirefall {

namespace detail {
/// Has the current run call `destroy` when it ends.
void atRunEnd(void (*destroy)());
/// Destroys every state, newest first, and then any that their destructors made.
void destroyRunStates();

template <class T>
inline T* runStateOf = nullptr;
}  // namespace detail

/// The run's one `T`, made on first use. When the run ends, the scene, the stage, timers and transitions go
/// first, and then these, newest first. A module wraps it in an accessor of its own.
template <class T>
T& runState() {
    if (!detail::runStateOf<T>) [[unlikely]] {
        detail::runStateOf<T> = new T();
        detail::atRunEnd([] {
            delete detail::runStateOf<T>;
            detail::runStateOf<T> = nullptr;
        });
    }
    return *detail::runStateOf<T>;
}

/// Null when the run has no `T` yet, or none any more: for destructors, which should make nothing.
template <class T>
T* existingRunState() {
    return detail::runStateOf<T>;
}

}  // namespace mirefall
