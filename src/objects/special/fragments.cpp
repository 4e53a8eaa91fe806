// A torn picture to be put together: the close-up has no way out but finishing the jigsaw.
#include "base/util/helpers.h"
#include "media/sound/soundMng.h"
#include "objects/special/closeUp.h"
#include "objects/special/jigsaw.h"
#include "objects/special/special.h"
#include "platform/core/log.h"
#include "ui/popups/sceneServices.h"
#include "world/level.h"

namespace mirefall::special {
namespace {

class Fragments {
public:
    explicit Fragments(Ostacolo& picture) : object_(picture) {
        picture.offerAction([this] { open(); });
    }

private:
    void open() {
        const Record& entry = object_.def;
        closeUp_.open();
        closeUp_.addFillingHeight("scenes/primipiani/squarcioE1");
        const Ref<Group> pieces = newGroup(closeUp_.group(), -screen::centerX, -screen::centerY);
        jigsaw_ = std::make_unique<Puzzle>(PuzzleParams{.group = pieces,
                                                        .image = util::getImagePath(entry.text("imgPuzzle")),
                                                        .width = entry.number("pW"),
                                                        .height = entry.number("pH"),
                                                        .cols = entry.integer("cols", 5),
                                                        .rows = entry.integer("rows", 3),
                                                        .maskImage = "lib/img/scenes/puzzles/mask_puzzle.png",
                                                        .onSolved = [this] { solve(); }});
        jigsaw_->onMoved = [] { soundMng::effetto("carta").play(); };
    }

    void solve() {
        print("PUZZLE COMPLETATO");
        closeUp_.close();
        congela();
        object_.runEntryCommands();
        object_.onDone();
        clearAction(object_);
        scongela();
    }

    Ostacolo& object_;
    CloseUp closeUp_;
    std::unique_ptr<Puzzle> jigsaw_;
};

/// The close-up can only be left by finishing it, so a picture that cannot be laid out on the screen, with
/// a piece's room on each side, would keep the player there for good.
bool fitsTheScreen(const Record& entry) {
    if (!entry.isText("imgPuzzle") || !entry.isNumber("pW") || !entry.isNumber("pH")) return false;
    const int cols = entry.integer("cols", 5), rows = entry.integer("rows", 3);
    if (cols < 1 || rows < 1) return false;
    const double width = entry.number("pW"), height = entry.number("pH");
    return width > 0 && height > 0 && width * (cols + 2) / cols <= screen::width &&
           height * (rows + 2) / rows <= screen::height;
}

}  // namespace

void frammenti(Ostacolo& picture) {
    if (!fitsTheScreen(picture.def)) {
        print(picture.def.source(), ": the jigsaw \"", picture.def.text("imgPuzzle", ""),
              "\" does not fit the screen with a piece's margin; it is left out");
        return;
    }
    picture.attach<Fragments>();
}

}  // namespace mirefall::special
