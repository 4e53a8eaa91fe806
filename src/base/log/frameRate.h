// Measures the frame rate four times a second and notices sustained slowness.
#pragma once

#include <optional>

#include "platform/core/types.h"

namespace mirefall {

class FrameRateMonitor {
public:
    /// Counts one frame, at that time of the real clock. True when it ends the fourth slow window in a row.
    bool countFrame(Millis clock);
    double fps() const { return fps_; }

private:
    std::optional<Millis> windowStart_;
    int frames_ = 0;
    int slowWindows_ = 0;
    double fps_ = 0;
};

}  // namespace mirefall
