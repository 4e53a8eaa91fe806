/*
 * Turns a grid of filled cells into floor tiles and the blocks that stop figures, and stacks the
 * pictures of trees. For each filled cell it looks at the four neighbours, which choose the tile's
 * frame and, for standing pieces, the picture, the depth of the body and whether it fades. The
 * caller gets the tiles' group and a list of blocks in row order.
 */
#include "media/decor/outdoors.h"

#include "base/assets/bundleReader.h"
#include "base/util/helpers.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/display/screen.h"

namespace mirefall {
namespace {

constexpr int kTilePixels = 40;
constexpr double kCell = 80;

/// Which sides of a cell have a filled cell beside them.
struct Neighbours {
    bool above, below, left, right;
};

// Frames count row by row from 1. Corners are tested first, because a corner cell would also match
// a single-side test: without above and left it gets 1, not 2. A lone cell gets 1 as well.
int tileFrame(const Neighbours& has) {
    if (!has.above && !has.left) return 1;
    if (!has.above && !has.right) return 3;
    if (!has.below && !has.left) return 7;
    if (!has.below && !has.right) return 9;
    if (!has.above) return 2;
    if (!has.below) return 8;
    if (!has.left) return 4;
    if (!has.right) return 6;
    return 5;
}

HoleBlock standingPiece(Group* parent, Vec2 base, const Neighbours& has, const HoleLook& look) {
    const Ref<Shape> piece = newRect(parent, base.x, base.y, kCell, look.altezzaSiepe);
    piece->anchorY = 1;
    const std::string fromAbove = look.creaMuri2.empty() ? look.creaMuri + "Sopra" : look.creaMuri2;
    assets().imagePaint(piece, util::getImagePath(has.below ? fromAbove : look.creaMuri));

    // Under another piece it reaches up to that one's base, so that they make one solid band.
    const double halfDepth = has.above ? kCell / 2 : kCell / 4;
    // With a piece above, the body spans -80 to 0 from the base; without one, -40 to 0.
    BodyBox piedi{.y = -halfDepth, .halfWidth = kCell / 2, .halfHeight = halfDepth};
    if (look.blocchiDisomogenei) {
        piece->setWidth(kCell + 5 * randomInt(5));
        piece->xScale = randomSign();
        // Taken after the new width is set: a piece 100 wide gets a half width of 40.
        piedi.halfWidth = 0.4 * piece->width();
    }
    return {piece, piedi, !has.above && !look.nonSbiadibile};
}

HoleBlock invisibleBlock(Group* parent, Vec2 centre) {
    const Ref<Shape> block = newRect(parent, centre.x, centre.y, kCell, kCell);
    block->isVisible = false;
    return {block};
}

}  // namespace

Ref<Group> imgLoader::albero(double x, double y, Group* grp, int seq) {
    const Ref<Group> tree = newGroup(grp, x, y);
    // Each layer is added over the one before, so the order of the letters is the drawing order.
    for (const char layer : {'A', 'B', 'C', 'D'})
        assets().newImage(tree, concat("lib/img/oggetti/albero/", layer, seq, ".png"));
    return tree;
}

Hole imgLoader::creaBuco(const HoleLayers& layers, Vec2 offset, const HoleLook& look) {
    const int rows = static_cast<int>(look.shape.size());
    const int columns = rows > 0 ? static_cast<int>(look.shape[0].size()) : 0;
    // Places outside the grid count as empty, so cells on its border get edge tiles. A short row
    // is empty past its end, and cells beyond the first row's width are ignored.
    const auto isFilled = [&](int row, int column) {
        return row >= 0 && row < rows && column >= 0 && column < columns &&
               column < std::ssize(look.shape[row]) && look.shape[row][column];
    };
    const Vec2 origin = screen::center + offset;
    const ImageSheet sheet =
        assets().newImageSheet(util::getImagePath(look.img), kTilePixels, kTilePixels, 9);

    Hole hole{newGroup(layers.tiles, origin.x, origin.y)};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (!isFilled(row, column)) continue;
            const Neighbours has{isFilled(row - 1, column), isFilled(row + 1, column),
                                 isFilled(row, column - 1), isFilled(row, column + 1)};
            // Relative to the tiles' group: row 1, column 2 is at (160, 80). Blocks go into other
            // groups, so they need `origin` added.
            const Vec2 centre{column * kCell, row * kCell};
            const Ref<Image> tile = newSheetImage(hole.tiles, sheet, tileFrame(has), centre.x, centre.y);
            tile->setScale(kCell / kTilePixels);
            // Skipping here also leaves the tile visible when `creaMuri` is given.
            if (look.inerme) continue;
            tile->isVisible = look.creaMuri.empty();
            hole.blocks.push_back(look.creaMuri.empty()
                                      ? invisibleBlock(layers.floor, origin + centre)
                                      : standingPiece(layers.standing, origin + centre, has, look));
        }
    }
    return hole;
}

}  // namespace mirefall
