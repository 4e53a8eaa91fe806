/*
 * Times frames one by one and reduces the times to means and 99th percentiles. timeFrames fills
 * four parallel lists, and summary condenses them and adds the memory in use; measure joins the
 * two after an untimed first draw.
 */
#include "pilot/measurement.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <numeric>

namespace mirefall {
double mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

double percentile99(std::vector<double> values) {
    std::ranges::sort(values);
    // The rank is rounded up: 100 values give rank 99, index 98, and 10 values give rank 10, the
    // largest. With no values the index would wrap below zero.
    return values[(values.size() * 99 + 99) / 100 - 1];
}

double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double residentMegabytes() {
    double size = 0, residentPages = 0;
    // The first field is read only to get past it. If the file cannot be opened, the result is 0.
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

void FrameTimes::append(const FrameTimes& more) {
    // A vector cannot insert a range of its own, so more must be another object.
    for (auto [to, from] : {std::pair(&logic, &more.logic), std::pair(&logicCpu, &more.logicCpu),
                            std::pair(&draw, &more.draw), std::pair(&drawCalls, &more.drawCalls)})
        to->insert(to->end(), from->begin(), from->end());
}

Measurement FrameTimes::summary() const {
    return {
        .logicMs = mean(logic),
        .logicP99Ms = percentile99(logic),
        .drawMs = mean(draw),
        .drawP99Ms = percentile99(draw),
        .logicCpuMs = mean(logicCpu),
        .logicCpuP99Ms = percentile99(logicCpu),
        .drawCalls = mean(drawCalls),
        .rssMb = residentMegabytes(),
    };
}

FrameTimes timeFrames(Pilot& pilot, int frames) {
    FrameTimes times;
    for (int i = 0; i < frames; ++i) {
        const Duration step = durationOf([&] { pilot.step(); });
        times.logic.push_back(step.wallMs);
        times.logicCpu.push_back(step.cpuMs);
        times.draw.push_back(millisecondsOf([&] { times.drawCalls.push_back(pilot.run().draw()); }));
    }
    return times;
}

Measurement measure(Pilot& pilot, int frames) {
    // summary divides by the number of frames.
    if (frames < 1) throw PilotFailure("there must be at least one frame to measure");
    // A window would have been drawing all along: starting GL and compiling shaders is not a frame's cost.
    pilot.run().draw();
    return timeFrames(pilot, frames).summary();
}

}  // namespace mirefall
