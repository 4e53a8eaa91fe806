// Draws one frame of a figure: shaded limbs and grids, sorted by depth, with contour lines and an outline.
#pragma once

#include "figure/model.h"

namespace content::figure {

// One pixel of the result is one cell.
Canvas paintFrame(const Figure& figure, const Pose& pose, Color outline);

}  // namespace content::figure
