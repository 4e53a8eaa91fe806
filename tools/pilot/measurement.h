// What frames cost, for the `measure` command and for benchmarks.
#pragma once

#include "pilot/pilot.h"

namespace mirefall {

/// Means and 99th percentiles over the frames. Drawing counts until the picture is finished.
struct Measurement {
    double logicMs = 0, logicP99Ms = 0, drawMs = 0, drawP99Ms = 0;
    double drawCalls = 0;
    double rssMb = 0;  ///< At the end.
};

/// Runs and draws that many frames, at least one.
Measurement measure(Pilot& pilot, int frames);

}  // namespace mirefall
