// Breaks a text into lines, measures it and turns it into a picture.
#pragma once

#include "platform/display/text.h"

namespace mirefall::typesetting {

/// In content units.
Vec2 measure(const TextOptions& options);

/// The text in white at `scale` pixels a unit, with a margin for strokes that overhang its box. Equal texts
/// share one picture.
Ref<Texture> rasterise(const TextOptions& options, double scale);
/// That margin, in pixels on each side.
int margin(const TextOptions& options, double scale);

}  // namespace mirefall::typesetting
