/*
 * Averages the frame rate over windows of 15 frames and counts the slow ones in a row.
 */
#include "base/log/frameRate.h"

namespace mirefall {
namespace {

constexpr int kWindowFrames = 15;
constexpr double kSlowFps = 50;
constexpr int kToleratedSlowWindows = 3;

}  // namespace

bool FrameRateMonitor::countFrame(Millis clock) {
    if (!windowStart_) windowStart_ = clock;
    if (++frames_ < kWindowFrames) return false;
    // An unmoved clock keeps the last rate instead of dividing by zero. 15 frames in 375 ms give
    // 40, which is slow.
    if (clock > *windowStart_) fps_ = frames_ * 1000 / (clock - *windowStart_).count();
    frames_ = 0;
    windowStart_ = clock;
    slowWindows_ = fps_ < kSlowFps ? slowWindows_ + 1 : 0;
    if (slowWindows_ <= kToleratedSlowWindows) return false;
    slowWindows_ = 0;
    return true;
}

}  // namespace mirefall
