// A sheet of numbers, and the stencil that shows which of them count once it is laid right over it.
#include "objects/special/closeUp.h"
#include "objects/special/special.h"
#include "ui/buttons/dragger.h"
#include "world/inventory.h"

namespace mirefall::special {
namespace {

class Stencil {
public:
    explicit Stencil(Ostacolo& sheet) : object_(sheet) {
        sheet.offerAction([this] { open(); });
    }

private:
    // Nothing is solved here: what the stencil leaves to be seen is up to the player to read.
    void open() {
        closeUp_.open();
        closeUp_.add("scenes/primipiani/puzzleNumeri1");
        const std::optional<std::string> item = object_.def.maybeText("serveOggetto");
        if (item && inventory::isInInventory(*item)) {
            const Ref<Picture> mask = closeUp_.add("scenes/primipiani/puzzleNumeriMask1", {-200, -100});
            createDragger(mask, mask, -screen::centerX, screen::centerX, -screen::centerY, screen::centerY);
        }
        closeUp_.addExit();
    }

    Ostacolo& object_;
    CloseUp closeUp_;
};

}  // namespace

void mascheraNumeri(Ostacolo& sheet) {
    sheet.attach<Stencil>();
}

}  // namespace mirefall::special
