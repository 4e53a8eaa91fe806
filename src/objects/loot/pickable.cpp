/*
 * Lets the hero take things by coming near them. makePickable() arms a piece with a proximity
 * check; when the hero is close, the check disarms itself and leaves the rest to take(), which
 * picks a branch by the entry's flags. Gifts, food, ammunition and tokens are used up at once,
 * while other things need room in the inventory and re-arm the piece if there is none. The
 * pictures and some rewards run on as coroutines after the piece has left the level, so these hold
 * their own copies of what they need and never the piece.
 */
#include "objects/loot/pickable.h"

#include "base/save/gameProgress.h"
#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/images/animations.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "media/treeHelpers.h"
#include "platform/core/log.h"
#include "platform/display/screen.h"
#include "ui/text/label.h"
#include "world/guns.h"
#include "world/inventory.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr Vec2 kReach{40, 40};
constexpr Vec2 kTokenCorner{screen::maxX - 50, screen::minY + 200};
constexpr int kTokensForBoost = 10, kInventoryFullText = 141;
constexpr double kTorchUnits = 10;
constexpr Millis kShowTime = 500ms, kTokenShowTime = 3s, kWarningTime = 2s;

struct InventoryWarning {
    Ref<OutlinedText> inventoryFullMsg;
};

Ref<Picture> showInMiddle(std::string_view img, double scale = 0.5) {
    const Ref<Picture> picture =
        createNewImage(util::getImagePath(img), screen::centerX, screen::centerY, level().GUI);
    picture->setScale(scale);
    return picture;
}

// 1080 degrees are three full turns.
Transition spin(Node* picture, double scale = 3) {
    return transition(picture, {.scale = scale, .rotation = 1080, .time = 250ms});
}

Task presentGift(Ref<Picture> picture) {
    co_await spin(picture);
    transitionAndRemove(picture, {.y = picture->y() + 20, .alpha = 0, .delay = kShowTime});
}

// The flags are independent, and one gift may carry several. Gifts made by creaRisorsa() carry
// none of them: they get the picture here and their reward from onRaccogli3.
void takeGift(const Record& entry, const std::string& img) {
    Level& scene = level();
    presentGift(showInMiddle(img));
    scene.oggettoDelGiornoTrovato |= entry.flag("isOggettoDelGiorno");
    if (entry.flag("isRaro")) {
        scene.collezionabiliRaccolto = true;
        createEffect(scene.GUI, "coriandoli")->setPosition(screen::centerX, screen::minY - 50);
    }
    if (entry.flag("campoBase")) {
        scene.campoBaseDone = true;
        campoBase();
    }
    if (const std::optional<std::string> articolo = entry.maybeText("articolo"))
        scene.aggiungiArmaExtra(*articolo);
    if (entry.flag("unPiacere")) {
        ++gameProgress::progress().bat;
        refillTorch();
    }
}

Task eat(Ref<Picture> picture, bool isErba) {
    co_await spin(picture);
    Hero& ch = hero();
    // An absent life counts as 0. At the maximum, the maximum grows too: 5 of 5 becomes 6 of 6,
    // while 3 of 5 becomes 4 of 5.
    ch.vita = ch.vita.value_or(0) + 1;
    if (*ch.vita > ch.vitaMax) ++ch.vitaMax;

    co_await util::makeTimer(kShowTime);
    transitionAndRemove(picture, {.alpha = 0});
    const Ref<Effect> glow =
        createEffect(level().mainFrame, "greenFire", {{"startColorGreen", 0.4}, {"startColorBlue", 1}});
    glow->setPosition(ch.worldPosition());
    // The effect is stopped first and removed two seconds later, so that what it has already given
    // off can fade. The lambdas hold their own references, as this coroutine ends before they run.
    util::makeTimer(500ms, [glow] { glow->stopEffect(); });
    util::makeTimer(2500ms, [glow] { glow->remove(); });
    if (isErba) ch.disinfetta();
}

// The name is taken by value because the caller passes a temporary, which would be gone after the
// first wait. take() doesn't wait for this, so the piece disappears even if the gun is unknown or
// getArma() finds none to load.
Task takeAmmo(std::string tipoArma, bool vuoleCambiare) {
    const GunSpec* spec = armeria::gunSpec(tipoArma);
    if (!spec) co_return print("Ammunition for the unknown gun \"", tipoArma, "\"");
    const Ref<Picture> picture = showInMiddle(concat(kPickupFolder, spec->imgAmmo, "Big"));
    co_await spin(picture);
    co_await util::makeTimer(kShowTime);
    transitionAndRemove(picture, {.alpha = 0});
    Fucile* gun = armeria::getArma(tipoArma);
    if (!gun) co_return;
    gun->addAmmo();
    if (vuoleCambiare) gun->equip(true);
}

// The name may be a view, since it points into kOrdine, which lasts as long as the program.
Task presentToken(Ref<Picture> picture, std::string_view friendName) {
    co_await transition(picture, {.x = kTokenCorner.x, .y = kTokenCorner.y, .scale = 2});
    picture->remove();
    const Ref<Group> notice = newGroup(level().GUI, kTokenCorner.x, kTokenCorner.y);
    newSmartSprite("chatIcon.png", friendName, notice, 0, 35);
    createOutlinedText(notice, "+1", 20, 20, 30);
    notice->alpha = 0;
    co_await transition(notice, {.alpha = 1});
    transitionAndRemove(notice, {.alpha = 0, .delay = kTokenShowTime});
}

void takeToken(const Record& entry, const std::string& img) {
    const int number = entry.integer("tipoRisorsa", 0);
    // Checked before the number is used as an index: with six friends, 1 to 6 pass, and 1 stands
    // for the first.
    if (number < 1 || number > std::ssize(kOrdine))
        return print(entry.source(), ": a token's \"tipoRisorsa\" names no friend");
    presentToken(showInMiddle(img), kOrdine[number - 1]);
    if (++gameProgress::progress().res[number - 1] >= kTokensForBoost) level().risorsePiene();
}

Task takeFourthStar() {
    // The level's mark is set by the first star; a later call shows nothing.
    if (std::exchange(level().quartaStella, true)) co_return;
    print("quarta stella raccolta");
    const Ref<Picture> star = showInMiddle("scenes/menu/stellaBig");
    co_await spin(star, 5);
    transitionAndRemove(star, {.alpha = 0});
}

// A piece that finds no room is armed again, so this may be called over and over while the hero
// stands by it. The label kept in the level's state stops the warnings from piling up.
Task warnInventoryFull() {
    Ref<OutlinedText>& label = level().state<InventoryWarning>().inventoryFullMsg;
    if (isLive(label)) co_return;
    label = createOutlinedText(level().GUI, kInventoryFullText, screen::centerX, screen::minY + 120, 14);
    label->setFillColor({1, 0, 0});
    label->alpha = 0;
    colorTransition(level().inventoryGrp, {.r = 1, .g = 0, .b = 0, .time = 100ms});
    co_await transition(label, {.alpha = 1});
    colorTransition(level().inventoryGrp, {.r = 1, .g = 1, .b = 1, .time = 1s, .delay = kWarningTime});
    transitionAndRemove(label, {.alpha = 0, .delay = kWarningTime});
}

/// False when there is no room for it.
bool takeItem(const Ostacolo& item, const std::string& img) {
    const Record& entry = item.def;
    if (entry.flag("isQuartsStella")) takeFourthStar();
    // True without an inventory entry: the piece is still taken away and its callbacks run.
    if (entry.flag("nonInventario")) return true;
    if (inventory::isFull()) {
        warnInventoryFull();
        return false;
    }
    inventory::add(createNewImage(util::getImagePath(entry.text("imgBig", img + "Big")), screen::centerX,
                                  screen::centerY, level().inventoryGrp),
                   item.chiave);
    return true;
}

// The order of the tests matters. creaRisorsa() marks all its pickups "risorsa", so the more
// telling flags must come first; otherwise its gifts, food and ammunition would be handled as
// tokens.
void take(Ostacolo& piece) {
    const Record& entry = piece.def;
    const std::string img = entry.text("img", entry.text("imgPerAnimazione", ""));
    if (entry.flag("isRegalo")) {
        takeGift(entry, img);
    } else if (entry.flag("cibo")) {
        eat(showInMiddle(img), entry.flag("isErba"));
    } else if (entry.flag("isAmmo")) {
        takeAmmo(entry.text("isAmmo", ""), entry.flag("vuoleCambiare"));
    } else if (entry.flag("risorsa")) {
        takeToken(entry, img);
    } else if (!takeItem(piece, img)) {
        // Leaves the piece where it is and lets the proximity check try again.
        piece.aggiornabile = true;
        return;
    }

    // The piece leaves the level before its callbacks run. They and the key are still read from it
    // afterwards, so the object must outlive remove().
    level().rimuoviOggetto(piece);
    piece.remove();
    level().tronchesi |= piece.chiave == "tronchesi";
    piece.onRaccogli();
    piece.onRaccogli3();
    piece.runEntryCommands();
    soundMng::effetto("item").play();
}

}  // namespace

void makePickable(Ostacolo& piece) {
    piece.isPickable = piece.aggiornabile = piece.ignifugo = true;
    piece.isBloccante = false;
    piece.areaApribile = kReach;
    piece.aggiorna = [&piece](bool isVicino) {
        if (!isVicino || piece.isNascosto || piece.inUscita) return;
        // Disarmed before the timer starts, or the next update could queue a second take(). The
        // short delay lets this callback return before take() removes the piece that owns it.
        piece.aggiornabile = false;
        util::makeTimer(1ms, [&piece] { take(piece); });
    };
    if (!piece.def.flag("noGlint"))
        animations::glint(piece.sprite() ? piece.sprite()->strato1() : piece.node()->asShape());
}

// Sets the charge instead of adding to it: 10 units, or 20 with batt2x, whatever was left.
void refillTorch() {
    gameProgress::tmp().batteria = level().batt2x ? 2 * kTorchUnits : kTorchUnits;
    level().showBattery();
    soundMng::effetto("carica").play();
}

}  // namespace mirefall
