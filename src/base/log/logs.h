// The tail of the log, the frame-rate monitor and usage statistics.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/hook.h"

namespace mirefall::util {

/// Keeps a line with its time stamp; only the last 50 stay.
void updateLogs(std::string_view line);
/// The kept lines, oldest first, each followed by a line feed.
std::string getLogs();
/// From now on every printed line is kept too, or no longer.
void installPrintHook();
void removePrintHook();

/// Counts one frame. `onSlow` gets the rate after about a second of sustained slowness.
void startFrameRateCalculator(const Hook<void(double fps)>& onSlow = {});
/// The last measured frame rate; 0 before the first measurement.
double fps();

void printMemUsage();
void postStat(std::string_view chiave);

}  // namespace mirefall::util
