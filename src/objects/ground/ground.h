// What the kinds that lie on the ground share.
#pragma once

#include <string_view>

#include "objects/ostacolo.h"
#include "platform/display/shapes.h"

namespace mirefall {

inline constexpr std::string_view kWaterPicture = "lib/img/scenes/pavimenti/pozza.png";

/// Repeats the picture `img` over the shape, one tile for every `tile` units.
void paintTiled(Shape* shape, std::string_view img, Vec2 tile);

}  // namespace mirefall
