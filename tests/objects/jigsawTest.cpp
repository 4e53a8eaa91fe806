/*
 * Plays the jigsaw through simulated touches and checks how it is cut, when it counts as solved
 * and how far a piece may be dragged. Pieces are moved by began, moved and ended touches, and
 * dropping one snaps it to the grid and tests for the solution. The last test goes through a piece
 * of furniture instead, where a press has to open the puzzle.
 */
#include "objectFixture.h"
#include "objects/special/jigsaw.h"

namespace mirefall {
namespace {

using Jigsaw = ObjectFixture;

constexpr const char* kPicture = "lib/img/scenes/puzzles/fotoStrappata.png";

/// Drags a piece by its centre so that its centre ends at `to`.
void drop(RunFixture& run, const Puzzle::Piece& piece, Vec2 to) {
    // The drag starts at the piece's centre, so the finger's offset is zero and the centre ends
    // exactly at `to`. The halfway move makes it a drag of more than one step.
    const Vec2 from = piece.image->localToContent();
    run.touch(TouchPhase::began, from);
    run.touch(TouchPhase::moved, (from + to) / 2);
    run.touch(TouchPhase::moved, to);
    run.touch(TouchPhase::ended, to);
}

TEST_F(Jigsaw, IsCutFiveByThreeUnlessToldOtherwise) {
    Puzzle jigsaw({.image = kPicture, .width = 300, .height = 180});
    ASSERT_EQ(jigsaw.numPieces(), 15);
    // With no `cols` or `rows` given, the 300 width is cut into five pieces of 60.
    EXPECT_EQ(jigsaw.pieceW(), 60);
    const Puzzle::Piece& last = jigsaw.pieces().back();
    EXPECT_EQ(last.correctCol, 5);
    EXPECT_EQ(last.correctRow, 3);
    // Pieces are stored row by row, so index 5 is the first piece of the second row; columns and
    // rows count from 1.
    EXPECT_EQ(jigsaw.pieces()[5].correctCol, 1);
    EXPECT_EQ(jigsaw.pieces()[5].correctRow, 2);
}

TEST_F(Jigsaw, IsSolvedWhereverThePictureIsPutTogether) {
    // Both corners are multiples of the 60-unit piece size, so snapping leaves the pieces where
    // they are dropped. Only their places relative to each other should matter.
    for (const Vec2 corner : {Vec2{120, 120}, Vec2{480, 180}}) {
        int solved = 0, moved = 0;
        Puzzle jigsaw(
            {.image = kPicture, .width = 120, .height = 120, .cols = 2, .rows = 2, .onSolved = [&solved] {
                 ++solved;
             }});
        jigsaw.onMoved = [&moved] { ++moved; };
        // Apart, so that each drag takes the piece it means.
        for (int i = 0; i < jigsaw.numPieces(); ++i)
            jigsaw.pieces()[i].image->setPosition(130 + 170 * i, 330);
        // Subtracting 1 turns the 1-based column and row into offsets: the piece at column 2, row
        // 2 goes to the corner plus (60, 60).
        for (const Puzzle::Piece& piece : jigsaw.pieces())
            drop(*this, piece, corner + Vec2{(piece.correctCol - 1) * 60.0, (piece.correctRow - 1) * 60.0});
        EXPECT_EQ(moved, 4);
        EXPECT_GE(solved, 1) << corner.x;
        // A nudge of less than a quarter piece is forgiven; the snap puts it back on the grid anyway.
        EXPECT_TRUE(jigsaw.checkSolved());
        // A quarter of 60 is 15, so 16 is just too far. Moving the image directly avoids the snap
        // that a drop would bring.
        jigsaw.pieces()[3].image->translate(16, 0);
        EXPECT_FALSE(jigsaw.checkSolved()) << "more than a quarter of a piece off";
        // The second round uses the same part of the screen, where leftover pieces could catch its
        // touches.
        for (const Puzzle::Piece& piece : jigsaw.pieces()) piece.image->remove();
    }
}

TEST_F(Jigsaw, OnePieceIsSolvedByItsFirstDropEvenWithoutAMove) {
    int solved = 0;
    Puzzle jigsaw({.image = kPicture, .width = 60, .height = 60, .cols = 1, .rows = 1, .onSolved = [&solved] {
                       ++solved;
                   }});
    const Vec2 at = jigsaw.pieces().front().image->localToContent();
    touch(TouchPhase::began, at);
    // Letting go is enough to snap and check; no moved touch is needed in between.
    touch(TouchPhase::ended, at);
    EXPECT_EQ(solved, 1);
    const Vec2 snapped = jigsaw.pieces().front().image->position();
    // A remainder of 0 on both axes means that the piece lies on the 60-unit grid.
    EXPECT_EQ(std::fmod(snapped.x, 60), 0);
    EXPECT_EQ(std::fmod(snapped.y, 60), 0);
}

TEST_F(Jigsaw, ADragStoppedAtOneSideStillFollowsAlongIt) {
    Puzzle jigsaw({.image = kPicture, .width = 60, .height = 60, .cols = 1, .rows = 1});
    Shape& piece = *jigsaw.pieces().front().image;
    piece.setPosition(400, 200);
    touch(TouchPhase::began, {400, 200});
    // Each axis is limited on its own: 30 is too far left, so x stays at 400, while y still
    // follows to 250. The next move is the reverse, with x followed and y held.
    touch(TouchPhase::moved, {30, 250});
    EXPECT_EQ(piece.x(), 400) << "past the left limit";
    EXPECT_EQ(piece.y(), 250);
    touch(TouchPhase::moved, {300, 390});
    EXPECT_EQ(piece.x(), 300);
    EXPECT_EQ(piece.y(), 250) << "past the bottom limit";
    touch(TouchPhase::ended, {300, 390});
}

TEST_F(Jigsaw, APictureThatCannotBeLaidOutIsLeftOut) {
    const std::string place =
        R"("tipo": "arredo", "img": "scenes/arredi/quadri1", "azioneSpeciale": "frammenti",
                                 "imgPuzzle": "scenes/puzzles/fotoStrappata", )";
    // The two builds differ only in `pW`. At 600 the press is refused and the picture's name is
    // logged; at 300 the same picture opens.
    EXPECT_FALSE(press(build(place + R"("pW": 600, "pH": 180)")));
    EXPECT_TRUE(logged("fotoStrappata"));
    EXPECT_TRUE(press(build(place + R"("pW": 300, "pH": 180)")));
}

}  // namespace
}  // namespace mirefall
