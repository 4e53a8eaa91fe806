// Furniture: one picture or one sheet, to which the flags of its entry add behaviours.
#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/images/imgLoader.h"
#include "objects/kinds.h"
#include "objects/stratiPerSprite.h"
#include "platform/core/log.h"
#include "world/level.h"

namespace mirefall {
namespace {

void makeInert(Ostacolo& piece) {
    if (piece.def.flag("generatoAutomaticamente"))
        util::makeTimer(100ms, [&piece] { piece.rimuoviBody(); });
    else
        piece.isBloccante = false;
}

void buildFromImage(Ostacolo& piece, const std::string& img) {
    piece.standUp(createNewImage(util::getImagePath(img), 0, 0, level().mainFrame));
    if (img.find("bagno") != std::string::npos) piece.suono = "goccia";
}

void buildFromSprite(Ostacolo& piece, const std::string& sprite) {
    const ostacoli::SlicedSprite* row = ostacoli::stratiPerSprite(sprite);
    std::vector<std::string> slices;
    for (int slice = 1; row && slice <= row->slices; ++slice) slices.push_back(concat(slice));
    piece.standUp(newSmartSprite(sprite + ".png", "stay", level().mainFrame, 0, 0, slices));
}

}  // namespace

void kinds::arredo(Ostacolo& piece) {
    const Record& entry = piece.def;
    if (entry.flag("inerme")) makeInert(piece);
    if (const std::optional<std::string> img = entry.maybeText("img"))
        buildFromImage(piece, *img);
    else
        buildFromSprite(piece, entry.text("sprite"));

    // TODO: the furniture extras: dispensers, pits, footprints and pickables.
}

}  // namespace mirefall
