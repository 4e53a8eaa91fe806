/*
 * Paints shapes with a repeated picture of a given tile size, and lays a faint dirt layer through
 * the same helper.
 */
#include "play/loader/surfaces.h"

#include "base/assets/bundleReader.h"
#include "base/util/helpers.h"
#include "media/treeHelpers.h"

namespace mirefall::caricaSchema {
namespace {

constexpr Vec2 kDirtTile{256, 256};
constexpr double kDirtAlpha = 0.15;

}  // namespace

void paintTiles(Shape& shape, std::string_view img, Vec2 tile) {
    ripetizioneTexture();
    assets().imagePaint(&shape, util::getImagePath(img));
    ripetizioneTextureOff();
    // The fill's scale is a share of the shape's size: a tile of 100 on a wall 400 wide gives
    // 0.25, so four repeats.
    shape.fill.scaleX = tile.x / shape.width();
    shape.fill.scaleY = tile.y / shape.height();
}

Ref<Shape> newTiledRect(Group* parent, Vec2 size, std::string_view img, Vec2 tile) {
    const Ref<Shape> rect = newRect(parent, 0, 0, size.x, size.y);
    paintTiles(*rect, img, tile);
    return rect;
}

void paintDirt(Shape& shape, std::string_view img) {
    paintTiles(shape, img, kDirtTile);
    shape.alpha = kDirtAlpha;
}

}  // namespace mirefall::caricaSchema
