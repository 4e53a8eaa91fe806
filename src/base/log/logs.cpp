/*
 * Keeps the latest log lines for the crash report and passes frames to the rate monitor. The print
 * hook sends each printed line to `updateLogs`, which stamps it and drops the oldest beyond the
 * limit; `getLogs` joins what is left. The lines outlive the removal of the hook, so they can
 * still be read after it.
 */
#include "base/log/logs.h"

#include <malloc.h>

#include <deque>

#include "base/assets/bundleReader.h"
#include "base/log/frameRate.h"
#include "base/server/tambAPI.h"
#include "base/util/helpers.h"
#include "platform/core/log.h"
#include "platform/core/runState.h"
#include "platform/time/clock.h"

namespace mirefall::util {
namespace {

constexpr std::size_t kKeptLines = 50;

struct LogStore {
    std::deque<std::string> lines;
    ListenerId printHook = 0;
    Lifetime lifetime;
};

}  // namespace

void updateLogs(std::string_view line) {
    std::deque<std::string>& lines = runState<LogStore>().lines;
    lines.push_back(concat(formatDate("%Y-%m-%d %H:%M:%S"), '\t', line));
    if (lines.size() > kKeptLines) lines.pop_front();
}

std::string getLogs() {
    std::string text;
    for (const std::string& line : runState<LogStore>().lines) text += line + '\n';
    return text;
}

void installPrintHook() {
    LogStore& store = runState<LogStore>();
    // A second hook would keep each printed line twice.
    if (store.printHook) return;
    // Tabs in the text become spaces, which leaves the one after the time stamp as the only tab in
    // the line.
    store.printHook = logEvents().printed.add(store.lifetime.guard(
        [](std::string_view line) { updateLogs(replaceAll(std::string(line), "\t", "    ")); }));
}

void removePrintHook() {
    logEvents().printed.remove(std::exchange(runState<LogStore>().printHook, 0));
}

void startFrameRateCalculator(const Hook<void(double)>& onSlow) {
    // Game time would always say 60.
    const Millis clock = std::chrono::steady_clock::now().time_since_epoch();
    // This counts a frame per call; the rate passed on is the one that `countFrame` has just
    // measured.
    if (runState<FrameRateMonitor>().countFrame(clock)) onSlow(fps());
}

double fps() {
    return runState<FrameRateMonitor>().fps();
}

void printMemUsage() {
    const auto heap = mallinfo2();
    // Heap in use plus mapped blocks, in KiB; the texture figure below is in millions of bytes.
    print("\nMemUsage: ", (heap.uordblks + heap.hblkhd) / 1024);
    print("TexMem:   ", assets().cachedBytes() / 1e6);
}

void postStat(std::string_view chiave) {
    tambAPI::postStat(chiave);
}

}  // namespace mirefall::util
