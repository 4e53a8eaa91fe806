// Furniture whose sheet is cut into slices, so that something can stand between them.
#pragma once

#include <optional>
#include <string_view>

namespace mirefall::ostacoli {

struct SlicedSprite {
    std::string_view name;
    int slices;             ///< They are named "1", "2" and so on, from the back. Contents lie on the first.
    double yContenuto = 0;  ///< Moves the contents down.
    bool mostraContenuto = false;
    bool cantFit = false;        ///< Too small for anybody.
    std::string_view suonoApri;  ///< Empty for the sound of a cupboard door.
    bool esplosivo = false;
    std::optional<double> halfWidth;  ///< Of its footprint.
};

/// Null for a sprite that is not sliced, and so cannot be a container.
const SlicedSprite* stratiPerSprite(std::string_view sprite);

}  // namespace mirefall::ostacoli
