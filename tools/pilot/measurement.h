// What frames cost, for the `measure` command and for benchmarks.
#pragma once

#include <chrono>
#include <vector>

#include "pilot/pilot.h"

namespace mirefall {

/// Means and 99th percentiles over the frames. Drawing counts until the picture is finished.
struct Measurement {
    double logicMs = 0, logicP99Ms = 0, drawMs = 0, drawP99Ms = 0;
    /// The processor time that the logic took on its thread: on a busy machine the wall clock also counts
    /// the moments in which other processes ran.
    double logicCpuMs = 0, logicCpuP99Ms = 0;
    double drawCalls = 0;
    double rssMb = 0;  ///< At the end.
};

template <class F>
double millisecondsOf(F work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Milliseconds of processor time that this thread spent since some moment in the past.
double threadMilliseconds();

/// Wall and processor time.
struct Duration {
    double wallMs = 0, cpuMs = 0;
};

template <class F>
Duration durationOf(F work) {
    const double start = threadMilliseconds();
    const double wall = millisecondsOf(work);
    return {wall, threadMilliseconds() - start};
}

/// Of at least one value.
double mean(const std::vector<double>& values);
double percentile99(std::vector<double> values);
/// This process's, now.
double residentMegabytes();

/// Each frame's times, for whoever puts several stretches of frames together.
struct FrameTimes {
    std::vector<double> logic, logicCpu, draw, drawCalls;

    void append(const FrameTimes& more);
    /// Of at least one frame.
    Measurement summary() const;
};

/// Runs and draws that many frames, timing each.
FrameTimes timeFrames(Pilot& pilot, int frames);
/// Runs and draws that many frames, at least one.
Measurement measure(Pilot& pilot, int frames);

}  // namespace mirefall
