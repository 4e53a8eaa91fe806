/*
 * Counts what the player does towards objectives and turns the counts into tiers worth exp.
 * aggiorna adds to a row's counter, check later raises tiers and returns the exp they bring, and
 * the goal lists read the same counters. The first seven rows take turns as the objective of the
 * day, and their counts go back to zero when the day changes. Today's row is kept in the run's
 * state and loaded at first use.
 */
#include "story/obbiettivi.h"

#include "base/base.h"

namespace mirefall::obbiettivi {
namespace {

constexpr std::array kValori{10, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
constexpr int kTopTier = kValori.size();
constexpr int kExpPerTier = 100;
constexpr int kDailyKeys = 7, kDailyGoal = 10;
constexpr int kFirstText = 703;

struct Row {
    std::string_view key;
    std::string_view uses = {};  ///< What counts for it, with blanks between.
};
// The daily ones come first, and the texts follow this order.
constexpr Row kRows[] = {
    {"A"},
    {"B"},
    {"C"},
    {"D"},
    {"E"},
    {"F"},
    {"G"},
    {"kills"},
    {"saves"},
    {"H", "tostapane tv pc pc2 radio mixer frullatore microonde"},
    {"I", "vaso vaso3 vaso4 vaso5"},
    {"J", "giocattolo1 giocattolo2 giocattolo3 giocattolo4"},
    {"K", "piatto mattarello padella padella2 bicchiere barattolo caffettiera pentola"},
    {"L", "sedia sedia2 sedia3 sedia4"},
    {"M", "papera"},
    {"N", "posate forbici forca freccetta"},
    {"O", "zombieFuoco"},
    {"P", "cuscino"},
    {"Q", "nasconditi"},
    {"R", "chitarra"},
    {"S", "scopa pala flebo mazzaGolf mazza mazza2 mazzaChiodata tubone"},
    {"T", "motosega catana machete"},
    {"U", "pistola fucile sparapatate magnum mitra lanciagranate laser lanciafiamme protonico"},
    {"V", "trappola"},
};
constexpr int kRowCount = std::size(kRows);

struct Day {
    std::optional<int> row;  ///< Of today's objective; absent until the module is loaded.
    bool isPayDue = false;
};

ObjectiveProgress& counter(int row) {
    return gameProgress::progress().obs[std::string(kRows[row].key)];
}

Day& today() {
    if (!runState<Day>().row) load();
    return runState<Day>();
}

// From 31 December to 1 January the day of the year falls back to 0, and the year test catches
// that. A clock set back within the same year brings no new day.
bool isNewDay(const Settings& settings) {
    const std::tm current = localDate(), last = localDate(settings.creazioneObbiettivi);
    return !settings.creazioneObbiettiviLast || current.tm_year > last.tm_year ||
           current.tm_yday > last.tm_yday;
}

void rotateDay(Settings& settings) {
    settings.creazioneObbiettivi = unixTime();
    // An absent value gives 1, then 1 gives 2, and 7 leads back to 1.
    settings.creazioneObbiettiviLast = settings.creazioneObbiettiviLast.value_or(0) % kDailyKeys + 1;
    settings.nuovoObbiettivoDelGiorno = true;
    // The counts start again, but the tiers reached are kept.
    for (int row = 0; row < kDailyKeys; ++row) counter(row).count = 0;
    gameProgress::save(true);
    gameProgress::saveSettings();
}

}  // namespace

void load() {
    // Looking a row up adds its entry to the progress if it has none yet.
    for (int row = 0; row < kRowCount; ++row) counter(row);
    Settings& settings = gameProgress::settings();
    if (isNewDay(settings)) rotateDay(settings);
    // The saved number runs from 1 to 7 and the row from 0 to 6. It is present by now, because
    // isNewDay is true without it and rotateDay sets it.
    runState<Day>() = {.row = std::clamp(*settings.creazioneObbiettiviLast, 1, kDailyKeys) - 1};
}

void unload() {
    runState<Day>() = {};
}

void aggiorna(std::string_view key, int amount) {
    // Comes before the counting, since it may load the module and set the daily counts to zero.
    Day& day = today();
    const int row = static_cast<int>(std::ranges::find(kRows, key, &Row::key) - kRows);
    if (row == kRowCount) return;
    int& count = counter(row).count;
    // Holds just for the step that crosses the goal: 8 plus 3 makes the pay due, while further
    // steps from 11 do not.
    if (row == day.row && count < kDailyGoal && count + amount >= kDailyGoal) day.isPayDue = true;
    count += amount;
}

std::optional<std::string_view> chiavi(std::string_view used) {
    for (const Row& row : kRows)
        if (util::isContained(util::mysplit(row.uses), used)) return row.key;
    return std::nullopt;
}

// The daily pay is given once, as its flag is cleared on reading, and still counts when the tier
// is already at the top. The other rows rise by at most one tier a call, so a large count is paid
// out over several calls.
int check() {
    int raised = 0;
    if (Day& day = today(); std::exchange(day.isPayDue, false)) {
        int& tier = counter(*day.row).tier;
        tier = std::min(tier + 1, kTopTier);
        ++raised;
    }
    for (int row = kDailyKeys; row < kRowCount; ++row) {
        auto& [count, tier] = counter(row);
        if (tier >= kTopTier || count < kValori[std::max(tier, 1) - 1]) continue;
        ++tier;
        ++raised;
    }
    if (raised > 0) gameProgress::settings().obbiettivoSbloccato = true;
    return raised * kExpPerTier;
}

Goal todaysGoal() {
    const int row = *today().row;
    return {kFirstText + row, kDailyGoal, counter(row).count >= kDailyGoal};
}

// Lists a row's amounts up to the first one not reached: a count of 60 gives 10 and 50 as done and
// 100 as open.
std::vector<Goal> otherGoals() {
    std::vector<Goal> goals;
    for (int row = kDailyKeys; row < kRowCount; ++row) {
        for (const int amount : kValori) {
            goals.push_back({kFirstText + row, amount, counter(row).count >= amount});
            if (!goals.back().isDone) break;
        }
    }
    return goals;
}

}  // namespace mirefall::obbiettivi
