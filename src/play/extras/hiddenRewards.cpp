/*
 * Writes rewards into the level's schema, so that they are there when its objects are made. A
 * carried reward takes two entries joined by a key: the carrier's "contiene" names it, and an
 * obstacle with the same "chiave" describes it. These functions therefore have to run once the
 * level is chosen and before its schema is loaded. Saved progress and settings decide which
 * rewards are due, and for the battery and the daily object chance has a say as well.
 */
#include "play/extras/hiddenRewards.h"

#include "base/base.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr double kOutOfSight = -9999;
constexpr int kStarCarrierClass = 35;
constexpr int kBatteryOddsPerChapter = 4, kDailyObjectOdds = 5, kDailyObjectObjective = 1;
constexpr std::string_view kKeepsakes[] = {"RS", "RR", "RL", "RN", "RA", "RD"};

/// False when no plain zombie has his hands free.
bool giveToZombie(std::string_view chiave) {
    for (const Record& zombie : level().schema.list("zombies")) {
        // The first zombie in the list without contents, special type or distraction is taken.
        // Once he has "contiene" he is passed over, so the star and the battery go to different
        // zombies.
        if (zombie.flag("contiene") || zombie.flag("tipo") || zombie.flag("distratto")) continue;
        zombie.set("contiene", chiave);
        return true;
    }
    return false;
}

// The item is listed as an ordinary pickable obstacle, but placed far off the screen, because a
// zombie carries it.
void addCarriedItem(const Record& item) {
    item.set("tipo", "arredo");
    item.set("x", kOutOfSight);
    item.set("y", kOutOfSight);
    item.set("pickable", true);
    level().schema.list("ostacoli").push_back(item);
}

Record glow(Color color) {
    return {{"img", "oggetti/pixelTondo"}, {"color", color}};
}

}  // namespace

void addFourthStar() {
    constexpr std::string_view kKey = "quartaStella";
    if (level().isSopravvivenza || util::state().isEvento || !gameProgress::progress().quartaStella) return;
    // The star must be in the level, so if no zombie can take it, one is added to carry it.
    // addFreeBattery simply gives up in that case.
    if (!giveToZombie(kKey))
        level().schema.list("zombies").push_back({{"classe", kStarCarrierClass},
                                                  {"x", 0},
                                                  {"y", 0},
                                                  {"vita", 1},
                                                  {"stato", "cammina"},
                                                  {"chiave", "con stella"},
                                                  {"generatoAutomaticamente", true},
                                                  {"contiene", kKey}});
    addCarriedItem({{"chiave", kKey},
                    {"img", "scenes/menu/stella"},
                    {"illumina3", glow({1, 0.5, 0})},
                    {"isQuartsStella", true},
                    {"nonInventario", true}});
}

// In survival the keys are numbered, so a util::rari of 3 gives R1, R2 and R3; elsewhere they are
// the fixed keepsakes. Those already owned are then struck out, which can leave the list empty.
std::vector<std::string> tuttiCollezionabili() {
    std::vector<std::string> keys;
    if (level().isSopravvivenza)
        for (int number = 1; number <= util::rari; ++number) keys.push_back(concat("R", number));
    else
        keys.assign(std::begin(kKeepsakes), std::end(kKeepsakes));
    std::erase_if(keys, [](const std::string& key) { return gameProgress::progress().rari.contains(key); });
    return keys;
}

void noteCollectible() {
    Level& scene = level();
    const std::optional<std::string> own = scene.schema.maybeText("rari");
    // Survival has its own collectibles, and one already owned is not earned again, so in these
    // cases the level's fields stay as they are.
    if (scene.isSopravvivenza || !own || gameProgress::progress().rari.contains(*own)) return;
    scene.collezionabiliRaccolto = true;
    scene.collezionabile = *own;
}

void addFreeBattery() {
    constexpr std::string_view kKey = "battFree";
    const int chapters = static_cast<int>(gameProgress::progress().lvls.size());
    // The battery gets rarer as the player gets on: with 3 entries in lvls the chance is one in
    // 12. Survival skips the draw.
    if (!level().isSopravvivenza && !oneIn(kBatteryOddsPerChapter * chapters)) return;
    // Without a carrier nothing would refer to the key, so the battery's own entry is left out
    // too.
    if (!giveToZombie(kKey)) return;
    addCarriedItem({{"chiave", kKey},
                    {"img", "scenes/menu/risorse/batteria"},
                    {"illumina3", glow({0, 1, 0.51})},
                    {"inerme", true},
                    {"isRegalo", true},
                    {"unPiacere", true}});
}

void hideObjectOfTheDay() {
    constexpr std::string_view kKey = "oggeto_segreto";
    if (gameProgress::settings().creazioneObbiettiviLast != kDailyObjectObjective || !oneIn(kDailyObjectOdds))
        return;
    std::vector<Record>& entries = level().schema.list("ostacoli");
    // A second draw, made afresh for each entry, after the one in five for the whole level. With a
    // single suitable container the chance is 1 in 25 overall; with five it is about 13 in 100.
    const auto container = std::ranges::find_if(entries, [](const Record& entry) {
        return oneIn(kDailyObjectOdds) && entry.flag("isApribile") && !entry.flag("contiene") &&
               !entry.flag("camera");
    });
    if (container == entries.end()) return;
    // Must come before the push_back, which may move the list's storage and leave this iterator
    // pointing nowhere.
    container->set("contiene", kKey);
    entries.push_back({{"tipo", "arredo"},
                       {"x", 0},
                       {"y", 0},
                       {"sprite", "piccioneSano"},
                       {"imgPerAnimazione", "oggetti/piccione"},
                       {"isOggettoDelGiorno", true},
                       {"chiave", kKey},
                       {"pickable", true},
                       {"isRegalo", true}});
}

}  // namespace mirefall
