/*
 * Lets the player change one part of the look. The arrows write a new style and the tiles a new
 * colour straight into the look that the panel shares with the preview. The preview is then told
 * which part to draw again, and the panel's own number and marks are read back from the look. The
 * look must therefore be written before either of them is refreshed.
 */
#include "screens/editor/stylePanel.h"

#include <algorithm>

#include "base/base.h"
#include "platform/time/transition.h"
#include "ui/ui.h"

namespace mirefall::editorPersonaggio {
namespace {

constexpr std::string_view kBackdrop = "lib/img/GUI/pannelloEditor.png", kSwatch = "lib/img/GUI/campione.png";
constexpr double kTitleY = -84, kArrowsY = -40, kArrowX = 56, kArrowScale = 0.75, kTilesY = 2;
constexpr double kTileStroke = 2;
constexpr int kFullRows = 3;
constexpr Color kPicked{1, 0.85, 0.3};

}  // namespace

StylePanel::StylePanel(const Part& shownPart, Color colour, PanelModel model)
    : part(shownPart), model_(std::move(model)) {
    // The board is as tall as the rows of colours need.
    const auto palette = util::colori::paletteOf(part.name);
    // Rounds up: 11 colours at five to a row give (11 + 4) / 5 = 3 rows.
    const int rows = (static_cast<int>(palette.size()) + kTilesPerRow - 1) / kTilesPerRow;
    const Ref<Picture> board = createNewImage(kBackdrop, 0, 0, this);
    // With two rows one gap of 28 is missing: the board loses 28 in height and moves up by 14, so
    // its top edge stays in place.
    const double fullHeight = board->height(), missing = (kFullRows - rows) * kTileGap;
    board->setSize(board->width(), fullHeight - missing);
    board->setY(-missing / 2);
    title = createOutlinedText(this, part.text, 0, kTitleY, 16, 150);
    title->setFillColor(colour);

    arrowL = createNewImage("lib/img/GUI/arrowL.png", -kArrowX, kArrowsY, this);
    arrowR = createNewImage("lib/img/GUI/arrowR.png", kArrowX, kArrowsY, this);
    for (const auto& [arrow, delta] : {std::pair{arrowL.get(), -1}, std::pair{arrowR.get(), 1}}) {
        arrow->setScale(kArrowScale);
        // The handler needs its own copy of delta, as it runs long after the loop has ended.
        createButton(arrow, [this, delta = delta] { step(delta); });
    }
    number = createOutlinedText(this, "", 0, kArrowsY - 11, 18, 60);

    tileGroup_ = newGroup(this, 0, kTilesY);
    for (int i = 0; i < std::ssize(palette); ++i) {
        // Centres the columns: 0 to 4 land at -56, -28, 0, 28 and 56.
        const double x = (i % kTilesPerRow - (kTilesPerRow - 1) / 2.0) * kTileGap;
        const double y = (i / kTilesPerRow) * kTileGap;
        const Ref<Shape> tile = newRect(tileGroup_.get(), x, y, kTile, kTile, palette[i]);
        tile->setStroke(theme::kOutline, kTileStroke);
        // The cloth's weave over the plain square.
        const Ref<Picture> swatch = createNewImage(kSwatch, x, y, tileGroup_.get());
        swatch->setSize(kTile, kTile);
        swatch->setFillColor(palette[i]);
        // Colours are saved counting from 1, so tile 0 picks colour 1.
        createButton(
            swatch, [this, index = i + 1] { pick(index); }, kNoGrow);
        tiles.push_back(tile);
    }
    showStyle();
    markPicked();

    rotation = 10;
    transition(this, {.rotation = 0, .easing = Easing::outElastic});
}

void StylePanel::step(int delta) {
    // The limits must hold an entry for this style.
    const auto range = std::ranges::find(model_.limits, part.style, &StyleRange::part);
    // A reference into the look, so the arithmetic below changes the saved style itself.
    int& style = *model_.look.field(part.style);
    style += delta;
    // Past one end it goes on from the other: with limits 0 to 4, a step up from 4 gives 5 and
    // then 0.
    if (style < range->lowest) style = range->highest;
    if (style > range->highest) style = range->lowest;

    Preview& preview = model_.preview;
    preview.restyle(part.style);
    if (part.style == "pelle") {
        // A torso is cut for one build only.
        model_.look.busto = 0;
        preview.restyle("busto");
    }
    preview.fitSleeves();
    showStyle();
    // Called through a copy, since the hook may remove this panel, and dispose() would then clear
    // the member during the call.
    const auto onStyled = model_.onStyled;
    onStyled(part.style, style);
}

void StylePanel::pick(int colour) {
    *model_.look.field(concat(part.name, "_c")) = colour;
    model_.preview.recolour(part.name);
    markPicked();
}

void StylePanel::showStyle() {
    const int style = model_.look.get(part.style);
    number->setText(concat("#", style));
    // Style 0 has no picture, so there is nothing to colour.
    tileGroup_->isVisible = style > 0;
}

void StylePanel::markPicked() {
    // A saved colour that matches no tile, such as 0, leaves them all with the plain outline.
    const int picked = model_.look.get(concat(part.name, "_c"));
    for (int i = 0; i < std::ssize(tiles); ++i)
        tiles[i]->strokeColor = i + 1 == picked ? kPicked : theme::kOutline;
}

void StylePanel::dispose() {
    model_.onStyled = nullptr;
}

}  // namespace mirefall::editorPersonaggio
