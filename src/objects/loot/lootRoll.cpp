// What a container, a cupboard or a breakable turns out to hold.
#include <span>

#include "base/save/gameProgress.h"
#include "objects/ground/paper.h"
#include "objects/loot/loot.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::ostacoli {
namespace {

// What decide() settles on; make() turns it into a thing. A creature is let loose on the spot
// instead of sliding out.
enum class Loot { ammo, weapon, creature, gift, collectible, food, battery };

struct Odds {
    Loot loot;
    int weight;
};

/// Collectibles take the rest of the draw: their own weight, and one more for each container of the level.
constexpr Odds kOdds[] = {{Loot::ammo, 1}, {Loot::weapon, 6}, {Loot::gift, 6}, {Loot::food, 2}};
// The four weights in kOdds add up to 15, so the rest of the 81, and what the level's containers
// add, goes to collectibles. More containers make the other four rarer.
constexpr int kTotalWeight = 81, kMostGifts = 5, kBathsPerDuck = 5;
constexpr double kSlideDistance = 25, kCreatureDrop = 10;

constexpr std::string_view kKitchen[] = {"piatto",      "posate",     "pentola",   "padella",
                                         "caffettiera", "barattolo",  "bicchiere", "bottiglia",
                                         "forbici",     "frullatore", "tostapane"};
constexpr std::string_view kNursery[] = {"libro",       "cassetta",    "carillon",   "forbici",
                                         "giocattolo1", "giocattolo2", "giocattolo3"};
constexpr std::string_view kLivingRoom[] = {"libro", "carillon", "forbici"};

// Kept in the level's state, so that its containers share one count of gifts and one free battery.
struct LootGiven {
    int regaliFatti = 0;
    bool batRegalata = false;
};

bool isBath(const Ostacolo& piece) {
    return piece.def.text("sprite", "") == "vasca";
}

// Takes the weights off the ticket until it reaches zero or less. Tickets of 2 to 7 give a weapon,
// 8 to 13 a gift, 14 and 15 food; ticket 8 goes to 7, 1 and then -5, at the gift. From 16 up the
// ticket outlasts the table.
Loot draw() {
    int ticket = randomInt(kTotalWeight + level().apribili);
    for (const Odds& odds : kOdds)
        if ((ticket -= odds.weight) <= 0) return odds.loot;
    return Loot::collectible;
}

/// Each later rule overrules those before it.
Loot decide(const Ostacolo& piece) {
    const Record& entry = piece.def;
    const Progress& progress = gameProgress::progress();
    LootGiven& given = level().state<LootGiven>();

    Loot loot = draw();
    // Only a drawn gift is held to the limit. This comes before the next rule, so a bath or a
    // piece marked "contieneRisorse" still gives one after the fifth.
    if (loot == Loot::gift && given.regaliFatti >= kMostGifts) loot = Loot::weapon;
    if (isBath(piece) || entry.flag("contieneRisorse")) loot = Loot::gift;
    if (entry.flag("contieneAccumulabile")) loot = Loot::collectible;
    if (entry.flag("contieneVita")) loot = Loot::food;
    if (entry.flag("contieneBatt")) loot = Loot::battery;
    if (piece.ammo) loot = progress.currLvl == 1 ? Loot::weapon : Loot::ammo;
    if (entry.flag("contieneZombie")) loot = Loot::creature;
    // The mark is used up here, so a later look at this entry finds no creature in it.
    entry.erase("contieneZombie");

    // Comes last, so it overrules even a creature. The mark is set only when the coin comes up:
    // until then, each container opened tries again.
    if (progress.lvls.size() < 2 && !given.batRegalata && oneIn(2)) {
        given.batRegalata = true;
        loot = Loot::battery;
    }
    return loot;
}

std::string_view throwableFor(std::string_view room) {
    if (room == "cucina") return randomOf(kKitchen);
    if (room == "cameretta") return randomOf(kNursery);
    if (room == "soggiorno") return randomOf(kLivingRoom);
    return "cassetta";
}

// The piece's own "locale" goes before the level's. The weapon is made at 0, 0 because slideOut()
// moves it to the piece before the slide starts.
Entity* makeWeapon(const Ostacolo& piece) {
    Arma* weapon = level().creaArma(
        {{"tipo", throwableFor(piece.def.text("locale", level().locale))}, {"x", 0}, {"y", 0}});
    if (weapon) creaOggetto(*weapon);
    return weapon;
}

// The unlocked ones toss a coin in turn, so the earlier names come up more often. With all three
// unlocked, the odds are 1/2, 1/4 and 1/8, and the last 1/8 is the pigeon's.
std::string_view chooseCreature() {
    for (const std::string_view tipo : {"ragnino", "blatta", "gatto"})
        if (level().isSbloccato(concat("zombie_", tipo)) && oneIn(2)) return tipo;
    return "piccione";
}

void releaseCreature(Ostacolo& piece) {
    const Vec2 offset = piece.def.offset();
    level().creaZombie({Record{{"tipo", chooseCreature()},
                               {"x", offset.x},
                               {"y", offset.y + kCreatureDrop},
                               {"creaBody", true},
                               {"ignorabile", true}}});
    generaFogli(piece, 1, -1);
}

// The gift is counted before its outcome is known, so a bath that turns out empty also uses up one
// of the five.
Entity* makeGift(Ostacolo& piece) {
    ++level().state<LootGiven>().regaliFatti;
    if (!isBath(piece)) return creaRisorsa(piece, Drop::gift);
    return oneIn(kBathsPerDuck) ? creaRisorsa(piece, Drop::duck) : nullptr;
}

/// Null when nothing is left to slide out.
Entity* make(Loot loot, Ostacolo& piece) {
    switch (loot) {
        case Loot::ammo: return creaRisorsa(piece, Drop::ammo);
        case Loot::weapon: return makeWeapon(piece);
        case Loot::gift: return makeGift(piece);
        case Loot::collectible: return creaRisorsa(piece, Drop::collectible);
        case Loot::food: return creaRisorsa(piece, Drop::food);
        case Loot::battery: return creaRisorsa(piece, Drop::battery);
        case Loot::creature: releaseCreature(piece);
    }
    return nullptr;
}

// While inUscita is set, the check in makePickable() ignores the pickup, so the hero can't take it
// in mid-slide. A weapon's isArmaPiatta is switched off for the same time and then put back as it
// was.
Task slideOut(Entity* item, Vec2 from) {
    Arma* weapon = item->asArma();
    const bool liesFlat = weapon && std::exchange(weapon->isArmaPiatta, false);
    auto* pickup = dynamic_cast<Ostacolo*>(item);
    if (pickup) pickup->inUscita = true;
    const Tween slide{.y = from.y + kSlideDistance, .time = 150ms};
    item->setPosition(from);
    item->visual()->setPosition(from);
    item->visual()->toBack();
    // A weapon's visual and its node are moved by separate transitions with the same tween, which
    // keeps them together.
    if (weapon) transition(weapon->visual(), slide);
    co_await transition(item->node(), slide);
    if (pickup) pickup->inUscita = false;
    if (weapon) weapon->isArmaPiatta = liesFlat;
}

}  // namespace

void creaQualcosa(Ostacolo& piece) {
    // Tested before decide(), which may spend the level's free battery on the piece.
    if (piece.def.flag("restaVuoto")) return;
    if (Entity* item = make(decide(piece), piece)) slideOut(item, piece.position());
}

}  // namespace mirefall::ostacoli
