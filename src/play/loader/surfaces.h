// The repeated textures that floors and walls are made of.
#pragma once

#include <string_view>

#include "platform/display/shapes.h"

namespace mirefall::caricaSchema {

inline constexpr double kWallHeight = 126;
inline constexpr Vec2 kWallTile{100, kWallHeight};
inline constexpr std::string_view kSideWallTexture = "scenes/pavimenti/pareteLato";
inline constexpr std::string_view kSideWallDirt = "oggetti/prato";

/// Fills the shape with repeats of the picture `img`, each of the size `tile`.
void paintTiles(Shape& shape, std::string_view img, Vec2 tile);
/// A rectangle painted in that way, centred on its parent's origin.
Ref<Shape> newTiledRect(Group* parent, Vec2 size, std::string_view img, Vec2 tile);
/// Makes the shape the faint layer of dirt that hides how regular the tiles under it are.
void paintDirt(Shape& shape, std::string_view img);

}  // namespace mirefall::caricaSchema
