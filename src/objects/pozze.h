// The outlines that puddles and holes take their shape from.
#pragma once

#include <vector>

#include "platform/physics/body.h"

namespace mirefall::ostacoli {

struct Pozza {
    BodyBox piedi;
    std::vector<Vec2> vertici;  ///< A closed blob around the origin.
};

/// `taglia` runs from 1 to 6; another value gives the nearest of those.
Pozza pozze(int taglia);

}  // namespace mirefall::ostacoli
