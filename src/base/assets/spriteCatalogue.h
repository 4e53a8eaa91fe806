// The sprite catalogue: the frame geometry, layers and animations of every sprite sheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/sprite.h"

namespace mirefall {

inline constexpr std::string_view kSpritesFolder = "lib/img/sprites/";
inline constexpr std::string_view kSpriteCataloguePath = "lib/img/sprites/spritesData.json";

struct SpriteData {
    int width = 0, height = 0;  ///< Of one frame.
    int numFrames = 0;          ///< Of all layers together.
    int sheetContentWidth = 0, sheetContentHeight = 0;
    Sequences animations;             ///< Never null; empty for a plain sheet. Frames are the first layer's.
    std::vector<std::string> layers;  ///< At least one. Each has its own block of frames.

    /// What to add to an animation's frames for a layer, counted from 0.
    int frameShift(int layer) const;
    /// Null when there is no such animation.
    const Sequence* animation(std::string_view name) const;
};

/// Reads the catalogue now, as the loader does, so that the first level to need it does not stop for it.
void loadSpriteCatalogue();

/// The entry of a sheet's file name, such as "zombie_1.png", good for the whole run. Null when there is
/// none; the caller reports that.
const SpriteData* findSpriteData(std::string_view dataName);

}  // namespace mirefall
