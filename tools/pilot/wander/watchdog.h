// Catches a game that hangs: a frame that takes too long, or steps that do not move the clock on.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace mirefall {

/// Watches from a thread of its own. A frame stuck inside the game never returns, so on a hang the
/// watchdog says where it was and ends the process with status 1.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds patience, std::string context);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// Around each step. `what` is kept until the next one, for the report.
    void frameBegins(std::int64_t frame, const std::string& what);
    void frameEnds();

private:
    void watch();

    const std::chrono::seconds patience_;
    const std::string context_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool isDone_ = false;
    bool isInFrame_ = false;
    std::chrono::steady_clock::time_point frameStart_;
    std::int64_t frame_ = 0;
    std::string what_;
    std::thread thread_;
};

}  // namespace mirefall
