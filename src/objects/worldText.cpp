// Words that stand in the level, painted on the ground or on a sign board.
#include "objects/ground/ground.h"
#include "objects/kinds.h"
#include "ui/text/label.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr Color kTextColor{1, 0.8, 0.5};
constexpr double kBoardMargin = 120, kBoardRatio = 0.2;

// "testo" can be one number, a string or a list of numbers, such as 12, "EXIT" or 3 and 7. The
// single forms are tested first, and the rest is read as a list.
Wording wordingOf(const Record& entry) {
    if (entry.isNumber("testo")) return Wording(entry.integer("testo"));
    if (entry.isText("testo")) return Wording(entry.text("testo"));
    std::vector<int> ids;
    for (const double id : entry.numbers("testo")) ids.push_back(static_cast<int>(id));
    return Wording(std::move(ids));
}

}  // namespace

void kinds::testo(Ostacolo& sign) {
    const Record& entry = sign.def;
    Group* group = sign.standUpGroup();
    const Ref<OutlinedText> text =
        createOutlinedText(group, wordingOf(entry), 0, 0, entry.number("size", 16));
    text->setFillColor(kTextColor);
    sign.isBloccante = false;
    if (const auto img = entry.maybeText("img")) {
        // The height follows from the width, not from the text: words 200 wide give a board of 320
        // by 64, painted with squares of 64.
        const double width = text->width() + kBoardMargin;
        const Ref<Shape> board = newRect(group, 0, text->height() / 2, width, width * kBoardRatio);
        paintTiled(board.get(), *img, {width * kBoardRatio, width * kBoardRatio});
        if (const std::optional<Color> tint = entry.color("imgColor")) board->setFillColor(*tint);
        board->noColor = true;
        // The board joins the group after the text and would otherwise cover it.
        board->toBack();
    }
}

}  // namespace mirefall
