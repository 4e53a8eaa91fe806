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
    return values[(values.size() * 99 + 99) / 100 - 1];
}

double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double residentMegabytes() {
    double size = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

Measurement measure(Pilot& pilot, int frames) {
    if (frames < 1) throw PilotFailure("there must be at least one frame to measure");
    // A window would have been drawing all along: starting GL and compiling shaders is not a frame's cost.
    pilot.run().draw();
    std::vector<double> logic, logicCpu, draw, calls;
    for (int i = 0; i < frames; ++i) {
        const Duration step = durationOf([&] { pilot.step(); });
        logic.push_back(step.wallMs);
        logicCpu.push_back(step.cpuMs);
        draw.push_back(millisecondsOf([&] { calls.push_back(pilot.run().draw()); }));
    }
    return {
        .logicMs = mean(logic),
        .logicP99Ms = percentile99(logic),
        .drawMs = mean(draw),
        .drawP99Ms = percentile99(draw),
        .logicCpuMs = mean(logicCpu),
        .logicCpuP99Ms = percentile99(logicCpu),
        .drawCalls = mean(calls),
        .rssMb = residentMegabytes(),
    };
}

}  // namespace mirefall
