/*
 * Covers a shape with a repeated picture, turning texture repetition on only around the painting
 * so that other pictures are not affected.
 */
#include "objects/ground/ground.h"

#include "base/assets/bundleReader.h"
#include "base/util/helpers.h"
#include "media/treeHelpers.h"

namespace mirefall {

void paintTiled(Shape* shape, std::string_view img, Vec2 tile) {
    ripetizioneTexture();
    assets().imagePaint(shape, util::getImagePath(img));
    ripetizioneTextureOff();
    // A shape without size would make the divisions below meaningless.
    if (shape->width() <= 0 || shape->height() <= 0) return;
    // The scale is the tile's share of the shape: 45 on 450 gives 0.1, so ten tiles fit.
    shape->fill.scaleX = tile.x / shape->width();
    shape->fill.scaleY = tile.y / shape->height();
}

}  // namespace mirefall
