// The developer's frame-rate readout: `newNode<FrameRateLabel>(GUI)`, then `step` on every frame.
#pragma once

#include <optional>

#include "ui/text/label.h"

namespace mirefall {

class FrameRateLabel : public OutlinedText {
public:
    FrameRateLabel();

    /// Counts the frame and shows the rate, the lowest one so far, the lights' rays and the effects switch.
    void step(int rays, bool effectsOn);

private:
    std::optional<double> lowest_;
};

}  // namespace mirefall
