// Furniture: one picture or one sheet, to which the flags of its entry add behaviours.
#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/images/imgLoader.h"
#include "objects/furniture/behaviours.h"
#include "objects/kinds.h"
#include "platform/core/log.h"
#include "world/guns.h"
#include "world/level.h"

namespace mirefall {
namespace {

void makeInert(Ostacolo& piece) {
    if (piece.def.flag("generatoAutomaticamente"))
        util::makeTimer(100ms, [&piece] { piece.rimuoviBody(); });
    else
        piece.isBloccante = false;
}

/// A player without a gun finds a chainsaw in place of its ammunition.
void swapForChainsaw(const Record& entry) {
    constexpr double kOffStage = -9999;
    entry.set("img", "scenes/menu/risorse/ammo");
    entry.set("x", kOffStage);
    entry.set("y", kOffStage);
    const std::optional<std::string> key = entry.maybeText("chiave");
    if (!key) return;
    entry.erase("chiave");
    if (Arma* saw = level().creaArma({{"tipo", "motosega"}, {"x", kOffStage}, {"y", kOffStage}})) {
        saw->chiave = *key;
        level().oggettiByChiave[*key] = saw;
    }
}

void chooseAmmo(const Record& entry) {
    const auto* gun = armeria::getRandomAmmoTipeMaxAmmo();
    if (!gun) return swapForChainsaw(entry);
    entry.set("isAmmo", gun->tipoArma);
    entry.set("img", concat("scenes/menu/risorse/", gun->imgAmmo));
    if (gun->imgAmmo == "ammo7" || gun->imgAmmo == "ammo8")
        entry.set("illumina3", Record{{"img", "oggetti/pixelTondo"},
                                      {"color", Color{0.5, 0.75, 1}},
                                      {"scale", 0.5},
                                      {"pulsa", true}});
}

void buildFromImage(Ostacolo& piece, const std::string& img) {
    piece.standUp(createNewImage(util::getImagePath(img), 0, 0, level().mainFrame));
    if (img.find("bagno") != std::string::npos) piece.suono = "goccia";
    if (piece.def.flag("luceTremula")) furniture::makeFlickeringLamp(piece, img);
    if (piece.def.flag("paloLuce")) furniture::makeStreetLamp(piece);
    if (piece.def.flag("sfondabile")) furniture::makeBurstDoor(piece);
}

void buildFromSprite(Ostacolo& piece, const std::string& sprite) {
    const ostacoli::SlicedSprite* row = ostacoli::stratiPerSprite(sprite);
    std::vector<std::string> slices;
    for (int slice = 1; row && slice <= row->slices; ++slice) slices.push_back(concat(slice));
    piece.standUp(newSmartSprite(sprite + ".png", "stay", level().mainFrame, 0, 0, slices));

    const Record& entry = piece.def;
    if (entry.flag("isCop")) furniture::makePoliceShooter(piece);
    if (entry.flag("infetto")) furniture::makeBait(piece);
    if (entry.flag("topo") || (entry.flag("infetto") && !entry.flag("fermo"))) furniture::makeRat(piece);
    if (entry.flag("goalsChecker")) furniture::makeGoalChecker(piece);
    if (entry.flag("jumpScare")) furniture::makeJumpScare(piece);
    if (entry.flag("camera")) furniture::makeSecurityCamera(piece);
    if (entry.flag("espositore")) furniture::makeDisplayCase(piece, row);
    if (!entry.flag("isApribile")) return;
    if (row)
        furniture::makeContainer(piece, *row);
    else
        print(entry.source(), ": the sprite \"", sprite, "\" cannot be a container");
}

}  // namespace

void kinds::arredo(Ostacolo& piece) {
    const Record& entry = piece.def;
    if (entry.flag("inerme")) makeInert(piece);
    if (entry.flag("calcolaAmmo") && !level().prigioneMode) chooseAmmo(entry);
    if (const std::optional<std::string> img = entry.maybeText("img"))
        buildFromImage(piece, *img);
    else
        buildFromSprite(piece, entry.text("sprite"));

    furniture::applyExtras(piece);
}

}  // namespace mirefall
