/*
 * The game's thread marks the start and end of each frame under a mutex, and a second thread looks
 * at those marks at intervals and ends the process when an open frame is too old.
 */
#include "pilot/wander/watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace mirefall {

Watchdog::Watchdog(std::chrono::seconds patience, std::string context)
    : patience_(patience), context_(std::move(context)), thread_([this] { watch(); }) {}

Watchdog::~Watchdog() {
    {
        const std::lock_guard lock(mutex_);
        isDone_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void Watchdog::frameBegins(std::int64_t frame, const std::string& what) {
    const std::lock_guard lock(mutex_);
    isInFrame_ = true;
    frameStart_ = std::chrono::steady_clock::now();
    frame_ = frame;
    what_ = what;
}

void Watchdog::frameEnds() {
    const std::lock_guard lock(mutex_);
    isInFrame_ = false;
}

void Watchdog::watch() {
    constexpr auto kLook = std::chrono::milliseconds(200);
    std::unique_lock lock(mutex_);
    // The wait releases the mutex, so frames can begin and end meanwhile. A hang is noticed up to
    // about 200 ms after the patience runs out.
    while (!wake_.wait_for(lock, kLook, [this] { return isDone_; })) {
        if (!isInFrame_ || std::chrono::steady_clock::now() - frameStart_ < patience_) continue;
        std::fprintf(stderr, "pilot: %s: frame %lld (%s) has run for more than %lld s: the game hangs\n",
                     context_.c_str(), static_cast<long long>(frame_), what_.c_str(),
                     static_cast<long long>(patience_.count()));
        std::fflush(stderr);
        // Runs no destructors, which could wait for the stuck thread.
        std::_Exit(1);
    }
}

}  // namespace mirefall
