// Close-ups that take more than a few taps to play.
#include "pilot/commands/commands.h"
#include "platform/core/log.h"
#include "platform/display/screen.h"
#include "platform/display/shapes.h"
#include "world/level.h"

namespace mirefall {
namespace {

/// A piece of the jigsaw that is open: a picture showing one frame of the whole, that takes touches.
struct JigsawPiece {
    Shape* image;
    int col, row;
};

std::vector<JigsawPiece> findPieces(Group* in, Group*& holder) {
    std::vector<JigsawPiece> found;
    for (const Ref<Node>& child : in->children()) {
        if (Group* group = child->asGroup()) {
            std::vector<JigsawPiece> inside = findPieces(group, holder);
            if (!inside.empty()) return inside;
            continue;
        }
        Shape* shape = child->asShape();
        if (!shape || !shape->isVisible || shape->onTouch.empty() || !shape->fill.frame()) continue;
        const Bounds& frame = *shape->fill.frame();
        if (frame.width() <= 0 || frame.height() <= 0) continue;
        found.push_back({shape, static_cast<int>(std::lround(frame.xMin / frame.width())),
                         static_cast<int>(std::lround(frame.yMin / frame.height()))});
        holder = in;
    }
    return found;
}

/// A point of the piece that no piece above it covers, on the screen. The torn outline of a piece's mask
/// takes touches only inside it, so the points tried keep a tenth of the piece clear of its edges.
std::optional<Vec2> uncoveredPoint(const JigsawPiece& piece, const Group& holder) {
    const auto& siblings = holder.children();
    const auto self = std::ranges::find(siblings, piece.image, &Ref<Node>::get);
    constexpr int kSamples = 7;
    constexpr double kSpread = 0.8;
    for (int i = 0; i < kSamples * kSamples; ++i) {
        const Vec2 local{piece.image->width() * ((i % kSamples) / (kSamples - 1.0) - 0.5) * kSpread,
                         piece.image->height() * ((i / kSamples) / (kSamples - 1.0) - 0.5) * kSpread};
        const Vec2 onScreen = piece.image->localToContent(local);
        const bool isCovered =
            std::any_of(std::next(self), siblings.end(), [onScreen](const Ref<Node>& above) {
                return above->isVisible && above->contentBounds().contains(onScreen);
            });
        if (!isCovered) return onScreen;
    }
    return std::nullopt;
}

void drag(Pilot& pilot, Vec2 from, Vec2 to) {
    pilot.touch(TouchPhase::began, 1, from);
    pilot.touch(TouchPhase::moved, 1, (from + to) / 2);
    pilot.touch(TouchPhase::moved, 1, to);
    pilot.touch(TouchPhase::ended, 1, to);
}

/// Drags every piece of the open jigsaw to its place by touch. The scattered pieces cover one another, so
/// they are first gathered into a pile in a corner, and then dealt from the top of the pile into the
/// picture, which is laid out round the middle of the screen.
void jigsaw(Pilot& pilot, Arguments&) {
    Group* holder = nullptr;
    std::vector<JigsawPiece> pieces = findPieces(level().grpChoices, holder);
    if (pieces.empty() || !holder) throw PilotFailure("no jigsaw is open");
    int cols = 0, rows = 0;
    for (const JigsawPiece& piece : pieces) {
        cols = std::max(cols, piece.col + 1);
        rows = std::max(rows, piece.row + 1);
    }
    const double width = pieces.front().image->width(), height = pieces.front().image->height();
    const auto onGrid = [&](double x, double y) {
        return holder->localToContent({std::round(x / width) * width, std::round(y / height) * height});
    };
    const Vec2 pile = onGrid(screen::maxX - 2 * width, screen::maxY - 2 * height);
    const Vec2 firstAt =
        onGrid(screen::centerX - width * (cols - 1) / 2, screen::centerY - height * (rows - 1) / 2);

    std::vector<JigsawPiece> toGather = pieces;
    while (!toGather.empty()) {
        const auto movable = std::ranges::find_if(toGather, [holder](const JigsawPiece& piece) {
            return uncoveredPoint(piece, *holder).has_value();
        });
        if (movable == toGather.end()) throw PilotFailure("every piece left is covered by another");
        const Vec2 grab = *uncoveredPoint(*movable, *holder);
        drag(pilot, grab, pile + (grab - movable->image->localToContent()));
        toGather.erase(movable);
    }
    // The last piece gathered lies on top.
    std::ranges::sort(pieces, std::greater<>(), [holder](const JigsawPiece& piece) {
        return std::ranges::find(holder->children(), piece.image, &Ref<Node>::get) -
               holder->children().begin();
    });
    for (const JigsawPiece& piece : pieces) {
        if (!isLive(piece.image)) return;
        drag(pilot, pile, firstAt + Vec2{piece.col * width, piece.row * height});
    }
}

}  // namespace

CommandTable closeUpCommands() {
    return {{"jigsaw", jigsaw}};
}

}  // namespace mirefall
