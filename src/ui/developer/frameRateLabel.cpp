/*
 * Samples the frame rate on each `step` and rewrites the label with it and the lowest rate kept so
 * far.
 */
#include "ui/developer/frameRateLabel.h"

#include <iomanip>

#include "base/log/logs.h"
#include "platform/core/log.h"
#include "platform/display/screen.h"

namespace mirefall {

namespace {

constexpr double kLowestCounted = 30;  // Slower windows are loading hitches, not play.

}  // namespace

FrameRateLabel::FrameRateLabel() : OutlinedText("", screen::centerX, screen::minY + 4, 12) {}

void FrameRateLabel::step(int rays, bool effectsOn) {
    util::startFrameRateCalculator();
    const double fps = util::fps();
    // Rates of 58, 24 and 45 leave a minimum of 45. Until one exceeds 30, the text repeats the
    // current rate as the minimum.
    if (fps > kLowestCounted) lowest_ = std::min(lowest_.value_or(fps), fps);
    setText(concat(std::fixed, std::setprecision(2), fps, "  min: ", lowest_.value_or(fps), "  sh: ", rays,
                   "  eff: ", effectsOn ? "on" : "off"));
}

}  // namespace mirefall
