/*
 * Cuts a texture into a grid of draggable shapes and tells its owner when they are put together.
 * The constructor makes the pieces and their touch listeners, then scatters them through reset().
 * Touches run through handle(), which drags a piece and, on release, calls onMoved, snaps the
 * piece to the grid and checks the whole. Positions are kept in the group's coordinates, so
 * touches and screen edges are converted before they are compared.
 */
#include "objects/special/jigsaw.h"

#include <algorithm>
#include <cmath>

#include "base/assets/bundleReader.h"
#include "platform/core/random.h"
#include "platform/display/screen.h"
#include "platform/input/input.h"

namespace mirefall {
namespace {

constexpr double kScatterMargin = 100;

/// The floored modulo, which stays positive for a negative `value`.
int floorMod(int value, int divisor) {
    // Adding the divisor lifts a negative remainder: -1 with 5 gives (-1 + 5) % 5 = 4. The divisor
    // must be positive.
    return ((value % divisor) + divisor) % divisor;
}

}  // namespace

// Columns and rows are raised to at least 1 before the piece's size is divided by them. This
// relies on the members being declared in that order: a width of 500 in 5 columns gives pieces of
// 100.
Puzzle::Puzzle(PuzzleParams params)
    : onSolved(std::move(params.onSolved)),
      group_(params.group ? params.group : stage()),
      cols_(std::max(1, params.cols)),
      rows_(std::max(1, params.rows)),
      pieceW_(params.width / cols_),
      pieceH_(params.height / rows_) {
    // Frames are measured in the texture's own pixels, apart from the size at which the pieces are
    // drawn.
    const Ref<Texture> picture = assets().texture(params.image);
    const double frameW = static_cast<double>(picture->width()) / cols_,
                 frameH = static_cast<double>(picture->height()) / rows_;
    const int count = cols_ * rows_;
    // Sized once, before the listeners are added; they find their piece by its index in this list.
    pieces_.resize(count);
    for (int i = 1; i <= count; ++i) {
        Piece& piece = pieces_[i - 1];
        piece.index = i;
        // With 5 columns, piece 7 gets column 6 % 5 + 1 = 2 and row 6 / 5 + 1 = 2.
        piece.correctCol = floorMod(i - 1, cols_) + 1;
        piece.correctRow = (i - 1) / cols_ + 1;
        piece.image = newRect(group_, 0, 0, pieceW_, pieceH_);
        piece.image->fill.setImage(picture);
        piece.image->fill.setFrame({(piece.correctCol - 1) * frameW, (piece.correctRow - 1) * frameH,
                                    piece.correctCol * frameW, piece.correctRow * frameH});
        if (!params.maskImage.empty()) {
            piece.image->mask = assets().newMask(params.maskImage);
            // The mask is drawn for a piece of 95 x 95, and stretched to this one's size.
            if (const Texture* mask = piece.image->mask.texture) {
                piece.image->mask.scaleX = pieceW_ / mask->width();
                piece.image->mask.scaleY = pieceH_ / mask->height();
            }
        }
        piece.image->onTouch.add([this, i](const TouchEvent& event) {
            handle(pieces_[i - 1], event);
            return true;
        });
    }
    reset();
}

void Puzzle::reset() {
    const int spanX = static_cast<int>(screen::width / 2 - kScatterMargin),
              spanY = static_cast<int>(screen::height / 2 - kScatterMargin);
    for (Piece& piece : pieces_)
        piece.image->setPosition(screen::centerX + randomInt(-spanX, spanX),
                                 screen::centerY + randomInt(-spanY, spanY));
}

void Puzzle::handle(Piece& piece, const TouchEvent& event) {
    Shape& image = *piece.image;
    const Vec2 finger = group_->contentToLocal({event.x, event.y});
    if (event.phase == TouchPhase::began) {
        setTouchFocus(&image, event.id);
        piece.isFocus = true;
        piece.grabbedAt = finger - image.position();
        image.toFront();
        return;
    }
    // Ignores moves and releases of a touch that did not begin on this piece.
    if (!piece.isFocus) return;
    if (event.phase == TouchPhase::moved) {
        // Each axis is judged alone: a piece stopped at a side still follows the finger along it.
        const Vec2 to = finger - piece.grabbedAt;
        // The piece's position must stay more than one whole piece from each edge: with pieces 100
        // wide and edges at 0 and 1000, x moves between 100 and 900.
        const Vec2 topLeft = group_->contentToLocal({screen::minX, screen::minY}),
                   bottomRight = group_->contentToLocal({screen::maxX, screen::maxY});
        const Bounds screenIn{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
        if (to.x > screenIn.xMin + pieceW_ && to.x < screenIn.xMax - pieceW_) image.setX(to.x);
        if (to.y > screenIn.yMin + pieceH_ && to.y < screenIn.yMax - pieceH_) image.setY(to.y);
        return;
    }
    releaseTouchFocus(&image);
    piece.isFocus = false;
    onMoved();
    snap(image);
    checkSolved();
}

// Rounds to the nearest multiple of the piece's size. With a width of 100, 130 goes to 100, 160 to
// 200 and -60 to -100; flooring, unlike a cast, keeps this right below zero.
void Puzzle::snap(Shape& image) const {
    image.setPosition(std::floor((image.x() + pieceW_ / 2) / pieceW_) * pieceW_,
                      std::floor((image.y() + pieceH_ / 2) / pieceH_) * pieceH_);
}

bool Puzzle::checkSolved() {
    if (pieces_.empty()) return false;
    // A quarter of the shorter side: pieces of 80 x 100 may be off by 20 on either axis, far less
    // than one grid step.
    const double tolerance = std::min(pieceW_, pieceH_) / 4;
    const Vec2 reference = pieces_.front().image->position();
    for (const Piece& piece : pieces_) {
        const Vec2 expected =
            reference + Vec2{(piece.correctCol - 1) * pieceW_, (piece.correctRow - 1) * pieceH_};
        const Vec2 at = piece.image->position();
        if (std::abs(at.x - expected.x) > tolerance || std::abs(at.y - expected.y) > tolerance) return false;
    }
    // Called at every check that finds the picture complete, not just at the first.
    onSolved();
    return true;
}

}  // namespace mirefall
