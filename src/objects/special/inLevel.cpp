// The interactions that work in the level itself: the child boss's spots, hotspots that want an item, the
// place where a bottle becomes a fire bottle, and the chained padlock.
#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "objects/special/closeUp.h"
#include "objects/special/special.h"
#include "platform/core/log.h"
#include "ui/popups/sceneServices.h"
#include "world/inventory.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::special {
namespace {

// The child boss's spots.
constexpr int kSpots = 4, kLastVial = 5, kFelledPhase = 4;
// Serves both as the area in which a spot can be used and as the largest distance between hero and
// boss.
constexpr Vec2 kSpotReach{100, 50};
constexpr Millis kSpotCoolDown = 3s;

// Felled means still alive but in phase 4; a missing or dead boss does not count.
bool isBossFelled() {
    const Enemy* boss = level().bossCorrente;
    return boss && !boss->morto && boss->fase == kFelledPhase;
}

// Kills the felled boss and moves on by one vial: with the index at 1, "ar1" leaves the inventory,
// the index becomes 2 and "ar2" is picked up if the level has it.
void finishBoss() {
    for (const char* sound : {"coltello", "zUrlo1", "zUrlo2"}) soundMng::effetto(sound).play(0.5);
    if (!isBossFelled()) return;
    level().bossCorrente->invoke("uccidi");
    inventory::rimuovi(concat("ar", level().fialaIdx));
    ++level().fialaIdx;
    if (Entity* vial = level().getOggetto(concat("ar", level().fialaIdx))) vial->picka();
    // Starting from 1, the index reaches 5 at the fourth finish. Until then the spots stay usable;
    // after it they lose their actions and are marked broken.
    if (level().fialaIdx < kLastVial) return;
    for (int spot = 1; spot <= kSpots; ++spot) {
        Entity* each = level().getOggetto(concat("spot", spot));
        if (!each) continue;
        each->rimuoviAzione();
        each->isRotto = true;
        clearAction(*each);
    }
}

// Hotspots.

/// False when the entry's condition does not hold now.
bool conditionHolds(const Ostacolo& place) {
    const std::optional<std::string> condition = place.def.maybeText("se");
    if (!condition) return true;
    // The condition is an object's key and a property joined by a dot: "door.open" looks up "door"
    // and tests "open". Without a dot the whole text is taken as the key, and the answer is false
    // even if that object exists.
    const std::size_t dot = condition->find('.');
    const std::string key = condition->substr(0, dot);
    const Entity* object = level().getOggetto(key);
    if (!object) {
        print(place.def.source(), ": the hotspot's condition \"", *condition, "\" names no object");
        return false;
    }
    return dot != std::string::npos && isSet(*object, std::string_view(*condition).substr(dot + 1));
}

void solveHotspot(Ostacolo& place) {
    const Record& entry = place.def;
    // The method's name is built from the entry: a base of "lamp" gives "lampstato2", and no base
    // gives plain "stato2".
    place.tryInvoke(entry.text("base", "") + "stato2");
    if (level().piattaforme) {
        // Raised before the call, so the level is told the total with this hotspot included.
        const int solved = ++*level().piattaforme;
        level().onPiattaformaRisolta(solved);
    }
    place.runEntryCommands();
    if (const std::optional<std::string> sound = entry.maybeText("suonoReazione"))
        soundMng::effetto(*sound).play();
    place.onDone();
    clearAction(place);
}

/// The first of the other items that the hero carries goes to the place. False when he carries none.
bool useOtherItem(Ostacolo& place) {
    for (const std::string& item : place.def.texts("altriReagisci")) {
        if (!inventory::isInInventory(item)) continue;
        // The item's name is copied into the callback, which may run after the loop variable is
        // gone. Thawing is the callback's work, so the caller must not thaw when this returns
        // true.
        inventory::usa(item, place, [&place, item] {
            place.tryInvoke(item);
            scongela();
            place.runEntryCommands("onTry");
        });
        return true;
    }
    return false;
}

// Tries in turn the condition, the wanted item, the description and the other items, and shows the
// hint when none applies. The level is frozen on entry, so every way out has to thaw it, directly
// or through a callback.
void pressHotspot(Ostacolo& place) {
    const Record& entry = place.def;
    congela();
    if (!conditionHolds(place)) {
        place.mostraBlocco();
        return scongela();
    }
    if (inventory::usa(entry.text("reagisci", ""), place, [&place] { solveHotspot(place); }))
        return scongela();

    bool isExplained = false;
    if (const std::optional<int> from = entry.maybeInteger("descrFrom")) {
        isExplained = true;
        // With a dialogue board, the thaw is handed over to run at the end of the text; without
        // one it has to happen here.
        if (level().updateConversation)
            level().updateConversation(*from, entry.maybeInteger("descrTo"), scongela);
        else
            scongela();
    }
    // The other items come first in the test, so that they are tried even when a description has
    // been given. Swapped round, the description would shut them out.
    if (useOtherItem(place) || isExplained) return;
    place.mostraBlocco();
    scongela();
}

// The fire bottle.

void fillBottle() {
    for (const char* sound : {"versare", "fiammifero"}) soundMng::effetto(sound).play(0.5);
    soundMng::effetto("fascioColpito").play();
    constexpr double kAboveFeet = 40;
    const Ref<Effect> boost = createEffect(level().mainFrame, "boostOn");
    boost->setPosition(hero().x(), hero().y() - kAboveFeet);
    // The effect stops after 1 s and is removed 3 s later, which leaves its last particles time to
    // fade. Both timers hold their own reference to it.
    util::makeTimer(1s, [boost] {
        boost->stopEffect();
        util::makeTimer(3s, [boost] { boost->remove(); });
    });
    if (level().aggiungiArmaExtra) level().aggiungiArmaExtra("polenta");
}

// Takes the bottle out of the hero's hand, then out of the level, and only then plays the filling.
// With no weapon in hand, or one of another type, the hint is shown and nothing changes.
void pressBenzina(Ostacolo& place) {
    Arma* bottle = hero().arma;
    if (!bottle || bottle->tipo != "bottiglia") return place.mostraBlocco();
    if (bottle->immagine) bottle->immagine->play("stay");
    hero().arma = nullptr;
    hero().isUp = false;
    level().rimuoviOggetto(*bottle);
    bottle->scarta();
    bottle->rimuoviBody();
    bottle->nascosto();
    fillBottle();
}

// The chained padlock.

class ChainedPadlock {
public:
    // The icon is made once, hidden, and used again for both the refusal and the opening.
    explicit ChainedPadlock(Ostacolo& padlock) : padlock_(padlock) {
        constexpr double kAnchorY = 0.75;
        level().perShop.catenaccio = true;
        icon_ =
            newSmartSprite("catenaccio.png", "stay", level().realMainFrame, screen::centerX, screen::centerY);
        icon_->setAnchor(0.5, kAnchorY);
        icon_->isVisible = false;
        padlock.serrato = true;
        padlock.noOmbra = true;
        padlock.def.set("reagisci", "tronchesi");
        padlock.offerAction([this] { press(); });
    }

private:
    // Cutters known to the level open the padlock at once, with their sound. Otherwise an unlocked
    // padlock opens, and a locked one asks the inventory for the cutters and shakes if they are
    // refused.
    void press() {
        if (level().tronchesi) {
            open();
            soundMng::effetto("tronchesi").play();
        } else if (!padlock_.serrato) {
            open();
        } else if (!inventory::usa("tronchesi", padlock_, [this] { open(); })) {
            shake();
        }
    }

    void shake() {
        soundMng::effetto("catena").play();
        // Stops the pop of an earlier press, which could otherwise hide the icon in the middle of
        // the new one.
        transitions::cancel(icon_);
        icon_->play("chiusa", [icon = icon_.get()] { icon->play("stay"); });
        popIcon(icon_, 2, 1.5, [icon = icon_.get()] { icon->isVisible = false; });
    }

    // The lock and the action go at once, so the padlock cannot be pressed again during the
    // animation. Its removal and the entry's commands wait for the animation's end.
    void open() {
        padlock_.serrato = false;
        icon_->isVisible = true;
        clearAction(padlock_);
        icon_->play("apri", [this] {
            soundMng::effetto("cancelloCimitero").play(0.5);
            padlock_.isRotto = padlock_.distruggimi = true;
            padlock_.nascosto();
            icon_->isVisible = false;
            padlock_.runEntryCommands();
        });
    }

    Ostacolo& padlock_;
    Ref<SmartSprite> icon_;
};

}  // namespace

void spotMostro(Ostacolo& spot) {
    spot.def.set("areaApribileX", kSpotReach.x);
    spot.def.set("areaApribileY", kSpotReach.y);
    spot.mostraBlocco = questionHint("domanda");
    spot.serrato = true;
    // Its own cool-down, longer than the action button's.
    auto coolingDown = std::make_shared<bool>(false);
    // True only when no cool-down is running, the boss is felled and the hero is near the boss
    // himself, not merely near the spot. The flag is shared with the action below and outlives
    // this function.
    spot.checkSospensioneAzione = [coolingDown] {
        const Enemy* boss = level().bossCorrente;
        return !*coolingDown && isBossFelled() &&
               isWithin(boss->position(), hero().position(), kSpotReach.x, kSpotReach.y);
    };
    spot.offerAction([coolingDown] {
        *coolingDown = true;
        // The cool-down starts with the press, even if the boss turns out not to be felled.
        util::makeTimer(kSpotCoolDown, [coolingDown] { *coolingDown = false; });
        if (!isBossFelled()) return;
        // An index of 0 means no vial has been counted yet; finishBoss() needs 1 to reach "ar1".
        if (level().fialaIdx == 0) level().fialaIdx = 1;
        finishBoss();
    });
}

void hotspot(Ostacolo& place) {
    place.mostraBlocco = questionHint(place.def.text("imgAttenzione", "attenzione"));
    place.serrato = true;
    place.offerAction([&place] { pressHotspot(place); });
}

void benzina(Ostacolo& place) {
    place.mostraBlocco = questionHint("incendiabile");
    place.offerAction([&place] { pressBenzina(place); });
}

void catenaccio(Ostacolo& padlock) {
    padlock.attach<ChainedPadlock>();
}

}  // namespace mirefall::special
