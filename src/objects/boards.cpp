// Boards nailed across a passage, knocked off one at a time from the top.
#include <algorithm>

#include "base/util/timers.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "objects/breakable.h"
#include "objects/kinds.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace mirefall {
namespace {

constexpr int kDefaultBoards = 6, kMostBoards = 40, kLooks = 3;
constexpr double kBoardPitch = 10;

// Holds the boards of one barrier and takes the top one off per hit. It hangs its handler on the
// barrier, and once the last board is gone it opens the passage.
class Boards {
public:
    Boards(Ostacolo& barrier, Group* frame) : barrier_(barrier) {
        barrier.def.setDefault("quante", kDefaultBoards);
        // At least one board and at most 40: an entry with 0 gets 1, and one with 100 gets 40.
        const int count = std::clamp(barrier.def.integer("quante"), 1, kMostBoards);
        for (int i = 0; i < count; ++i) {
            const int look = randomInt(kLooks);
            // Board i is placed 10 * i above the first, so the last one added is the highest and
            // back() is the top. The look is kept because the blow must play the animation of the
            // same look.
            boards_.push_back(
                {newSmartSprite("asse.png", concat("stay", look), frame, 0, -kBoardPitch * i), look});
        }
        barrier.piedi = BodyBox{.halfWidth = frame->width() / 2, .halfHeight = 5};
        barrier.isAssi = barrier.noOmbra = true;
        // martelletto counts this down per swing, so the hammer gets one swing for each board.
        barrier.colpiMartelletto = count;
        barrier.colpisci = [this](const Hit&) { knockOffTopBoard(); };
        makeBreakable(barrier);
    }

private:
    struct Board {
        Ref<SmartSprite> sprite;
        int look;
    };

    void knockOffTopBoard() {
        if (boards_.empty()) return;
        // Copied before pop_back, which destroys the element; the copy still supplies the sprite
        // and look below.
        const Board board = boards_.back();
        boards_.pop_back();
        board.sprite->play(concat("colpo", board.look),
                           [sprite = board.sprite.get()] { sprite->isVisible = false; });
        soundMng::effetto("sedia").play(0.5);
        playShards(barrier_);
        if (!boards_.empty()) return;
        barrier_.colpibile = false;
        // The timer lets the current hit return before the body and the action are removed.
        util::makeTimer(1ms, [this] { clearTheWay(); });
    }

    void clearTheWay() {
        barrier_.switchBody(false);
        barrier_.rimuoviAzione();
        barrier_.onDone();
        barrier_.runEntryCommands();
    }

    Ostacolo& barrier_;
    std::vector<Board> boards_;
};

}  // namespace

void kinds::assi(Ostacolo& barrier) {
    barrier.attach<Boards>(barrier.standUpGroup());
}

}  // namespace mirefall
