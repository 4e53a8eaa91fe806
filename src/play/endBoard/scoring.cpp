/*
 * Turns the finished level into a Score and writes its gains into the player's progress. First
 * come the rating and stars, then the steps for the mode being played, then the objectives, whose
 * experience joins the level's own before the totals are updated. Saving comes last so that it
 * covers all of it. The steps share the level's exp, which several of them raise, so their order
 * matters and a second call would credit the level twice.
 */
#include "play/endBoard/scoring.h"

#include "base/base.h"
#include "play/leaving.h"
#include "play/update/hunters.h"
#include "story/diario.h"
#include "story/obbiettivi.h"
#include "world/guns.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr int kBestRating = 3, kAllStars = 4;
constexpr int kExpPerStar = 10, kExpForImproving = 10;
constexpr int kSweetsPerCoin = 10;
constexpr int kUnitsToSpare = 7;

struct Completion {
    int stars;
    int quartaStella;  ///< What the progress remembers it by.
    int exp;
};
constexpr Completion kAllThree{kBestRating, 1, 1000}, kAllFour{kAllStars, 2, 10000};

/// The tutorial counts too.
bool isStory() {
    return !level().isSopravvivenza && !util::state().isEvento;
}

// Takes one star off for each of three things: hunters left when the objective is not a kill, a
// hero with maiMorso set, and a survivor with it set. All three together would give 0, so the
// result is held at 1; the end board uses rating - 1 as an index.
int rate(int hunters) {
    const ObjectiveState& objective = level().obbiettivo;
    int rating = kBestRating;
    if (objective.tipo != Objective::kill && hunters > 0) --rating;
    if (hero().maiMorso) --rating;
    if (objective.superstite && objective.superstite->maiMorso) --rating;
    return std::max(rating, 1);
}

void advanceSurvival() {
    const ObjectiveState& objective = level().obbiettivo;
    Progress& progress = gameProgress::progress();
    // The count of sop depends on the objective or on a living survivor, but the move to the next
    // level below happens either way.
    if (objective.tipo == Objective::kill || (objective.superstite && objective.superstite->vita > 0))
        ++progress.sop;
    if (++progress.sopLvl <= util::kLevelsPerChapter) return;
    progress.sopLvl = 1;
    // Wraps round after the last chapter: were there five, 2 would lead to 3 and 5 back to 1.
    progress.sopScn = progress.sopScn % util::scnTot + 1;
}

void rewardImprovement(const Completion& completion, Score& score) {
    // Paid on every call, even when no completion follows. Four stars imply the best rating, so an
    // improvement to four goes through here twice and earns 20.
    level().exp += kExpForImproving;
    int& reached = gameProgress::progress().quartaStella;
    // The stored value only rises, from 0 to 1 to 2, so each completion is rewarded once. It is a
    // reference into the progress, and assigning to it below changes what will be saved.
    if (reached >= completion.quartaStella || !gameProgress::quartaStellaCheck(completion.stars)) return;
    reached = completion.quartaStella;
    level().exp += completion.exp;
    score.completions.push_back(completion.stars);
}

void advanceStory(Score& score) {
    // Read before the rewards below can change it, so the level that first completes three stars
    // everywhere still shows the ordinary row, and the row of four begins with the next one.
    score.hasFourStarRow = gameProgress::progress().quartaStella != 0;
    if (!gameProgress::aggiornaLivello(score.stars)) return;
    // Comes on top of the 40 that scoreLevel gives for four stars.
    if (score.hasFourStarRow && score.stars == kAllStars) level().exp += kAllStars * kExpPerStar;
    if (score.rating == kBestRating) rewardImprovement(kAllThree, score);
    if (score.stars == kAllStars) rewardImprovement(kAllFour, score);
}

void completeCampoBase() {
    CampoBase& mission = gameProgress::settings().campoBase;
    ++mission.gg;
    mission.done = mission.doneFeedback = true;
    mission.scn = mission.lvl = std::nullopt;
    print("missione campo base completata!");
}

void creditObjectives(int rating) {
    using obbiettivi::aggiorna;
    const Level& scene = level();
    if (scene.oggettoDelGiornoTrovato) aggiorna("A", 10);
    if (scene.isSopravvivenza) {
        if (!hero().isMorso) aggiorna("E", 10);
        aggiorna("F", 4);
        if (rating == kBestRating) aggiorna("G", 4);
    } else if (isStory()) {
        aggiorna("C", 4);
        if (rating == kBestRating) aggiorna("B", 4);
    }
    if (gameProgress::tmp().batteria > kUnitsToSpare && !util::state().isEvento) aggiorna("D", 10);
    aggiorna("kills", scene.kills);
    aggiorna("saves", scene.saves);
    // Guns for which chiavi gives no key count towards no objective.
    for (const auto& [used, times] : scene.armiUsate)
        if (const auto key = obbiettivi::chiavi(used)) aggiorna(*key, times);
}

/// A level never takes anything away.
Tally addTo(int& total, int count) {
    // The old total is recorded before the addition. A total of 200 with 30 gives {200, 30} and
    // becomes 230; with -5 it gives {200, 0} and stays 200.
    const Tally tally{total, std::max(count, 0)};
    total += tally.gained;
    return tally;
}

void storeAmmunition(const Score& score) {
    for (auto& [gun, ammo] : gameProgress::progress().armi) {
        // What is left in a gun the hero holds replaces the stored count. In prigioneMode, or for
        // a gun he does not have, the stored count stands. Either way each completion adds 1000,
        // so two at once add 2000.
        if (const Fucile* held = level().prigioneMode ? nullptr : armeria::getArma(gun)) ammo = held->ammo();
        ammo += kCompletionAmmo * static_cast<int>(score.completions.size());
    }
}

}  // namespace

Score scoreLevel() {
    Level& scene = level();
    Progress& progress = gameProgress::progress();
    Score score;
    const int hunters = checkZombieKillRatio();
    score.rating = rate(hunters);
    score.stars = score.rating == kBestRating && scene.quartaStella ? kAllStars : score.rating;
    scene.endBoard = Level::EndBoardCount{.rating = score.rating, .stars = score.stars, .hunters = hunters};
    scene.exp += score.stars * kExpPerStar;

    if (scene.isSopravvivenza)
        advanceSurvival();
    else
        for (const std::string& sheet : scene.zombiMorti) diario::sblocca(sheet);
    if (isStory()) advanceStory(score);
    if (!gameProgress::tmp().tutorialMode) ++progress.time;
    // Rounds up, so a started ten pays a whole coin: 23 sweets give 3, 20 give 2 and none give 0.
    if (util::state().isEvento) score.eventCoins = (scene.quantiDolci + kSweetsPerCoin - 1) / kSweetsPerCoin;
    progress.money += score.eventCoins;
    if (scene.campoBaseDone) completeCampoBase();
    // Has to come before the objectives and the tally below, as both read saves.
    if (scene.obbiettivo.superstite) scene.saves = 1;

    creditObjectives(score.rating);
    score.objectivesExp = obbiettivi::check();
    // Must precede the tally on the next line, or the experience from objectives would be missing
    // from both the total and the counter.
    scene.exp += score.objectivesExp;
    score.exp = addTo(progress.exp, scene.exp);
    score.kills = addTo(progress.kills, scene.kills);
    score.saves = addTo(progress.saves, scene.saves);
    // One that was redeemed already stays so.
    if (scene.collezionabiliRaccolto) progress.rari.try_emplace(scene.collezionabile, 1);
    storeAmmunition(score);

    gioco::departure().justSaved = gameProgress::save();
    return score;
}

}  // namespace mirefall
