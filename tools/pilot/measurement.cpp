#include "pilot/measurement.h"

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

double residentMegabytes() {
    double size = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

Measurement measure(Pilot& pilot, int frames) {
    if (frames < 1) throw PilotFailure("there must be at least one frame to measure");
    // A window would have been drawing all along: starting GL and compiling shaders is not a frame's cost.
    pilot.run().draw();
    std::vector<double> logic, draw, calls;
    for (int i = 0; i < frames; ++i) {
        logic.push_back(millisecondsOf([&] { pilot.step(); }));
        draw.push_back(millisecondsOf([&] { calls.push_back(pilot.run().draw()); }));
    }
    return {mean(logic),        percentile99(logic), mean(draw),
            percentile99(draw), mean(calls),         residentMegabytes()};
}

}  // namespace mirefall
