/*
 * Derives game time from a single frame counter, multiplied rather than summed, so nothing drifts.
 * Calendar time follows the same counter when the run has a start date, and the machine's clock
 * otherwise.
 */
#include "platform/time/clock.h"

#include "platform/core/runState.h"
#include "platform/system/run.h"

namespace mirefall {
namespace {

struct Clock {
    std::int64_t frame = 0;
    FrameEvents events;
};

}  // namespace

std::int64_t frameCount() {
    return runState<Clock>().frame;
}

Millis now() {
    return kFrameTime * static_cast<double>(frameCount());
}

void advanceClock() {
    ++runState<Clock>().frame;
}

std::int64_t unixTime() {
    const auto& start = runOptions().date;
    // Whole seconds only: at 60 steps a second, frame 150 adds 2.
    return start ? *start + frameCount() / std::lround(1s / kFrameTime) : std::time(nullptr);
}

std::tm localDate(std::int64_t time) {
    const std::time_t seconds = time;
    std::tm date{};
    localtime_r(&seconds, &date);
    return date;
}

std::tm utcDate(std::int64_t time) {
    const std::time_t seconds = time;
    std::tm date{};
    gmtime_r(&seconds, &date);
    return date;
}

std::string formatDate(const char* format, std::int64_t time) {
    const std::tm date = localDate(time);
    char text[256];
    // A result that does not fit in `text` makes `strftime` return 0, which gives an empty string.
    return {text, std::strftime(text, sizeof text, format, &date)};
}

FrameEvents& frameEvents() {
    return runState<Clock>().events;
}

}  // namespace mirefall
