// A jigsaw: one picture cut into equal pieces, scattered over the screen and put together by dragging.
// Only the pieces' places relative to one another count, so it can be finished anywhere on the screen.
#pragma once

#include <string>
#include <vector>

#include "platform/display/shapes.h"

namespace mirefall {

struct PuzzleParams {
    Group* group = nullptr;  ///< The pieces' group, whose origin is the grid's; the stage when null.
    std::string image;       ///< A path of the assets.
    double width = 0, height = 0;
    int cols = 5, rows = 3;
    std::string maskImage;  ///< Drawn for a piece of 95 x 95; none when empty.
    Action onSolved;
};

class Puzzle {
public:
    struct Piece {
        Ref<Shape> image;
        int index = 0;  ///< From 1, row by row from the top left.
        int correctCol = 0, correctRow = 0;
        bool isFocus = false;
        Vec2 grabbedAt;  ///< The finger's offset from the piece's centre while it is dragged.
    };

    explicit Puzzle(PuzzleParams params);
    Puzzle(const Puzzle&) = delete;
    Puzzle& operator=(const Puzzle&) = delete;

    /// Scatters every piece again.
    void reset();
    /// Whether every piece stands where it belongs relative to the first; calls `onSolved` when so.
    bool checkSolved();

    const std::vector<Piece>& pieces() const { return pieces_; }
    double pieceW() const { return pieceW_; }
    double pieceH() const { return pieceH_; }
    int numPieces() const { return static_cast<int>(pieces_.size()); }

    Action onSolved;
    Action onMoved;  ///< Before the snap of every drop.

private:
    void handle(Piece& piece, const TouchEvent& event);
    void snap(Shape& image) const;

    Group* group_;
    int cols_, rows_;
    double pieceW_, pieceH_;
    std::vector<Piece> pieces_;
};

}  // namespace mirefall
