// The player's data in memory, and the rules of chapters and stars.
#include "base/save/gameProgress.h"

#include <numeric>

#include "platform/core/log.h"
#include "platform/core/runState.h"

namespace mirefall::gameProgress {
namespace {

// The accessors below hand out references into this one object, so a change made through them is
// seen by every other caller.
struct PlayerData {
    Progress progress;
    Settings settings;
    Look personaggio;
    Tmp tmp;
    ServerSettings serverSettings;
};

}  // namespace

Progress& progress() {
    return runState<PlayerData>().progress;
}

Settings& settings() {
    return runState<PlayerData>().settings;
}

Look& personaggio() {
    return runState<PlayerData>().personaggio;
}

Tmp& tmp() {
    return runState<PlayerData>().tmp;
}

ServerSettings& serverSettings() {
    return runState<PlayerData>().serverSettings;
}

void newGame() {
    // Assigning in place keeps references to the record valid; the settings, the look and the
    // server settings stay as they are.
    progress() = {};
    tmp() = {};
}

void newSettings() {
    settings() = Settings();
}

std::optional<int> getLvl(int scn, int lvl) {
    // Chapters and levels count from 1 and the arrays from 0: (2, 3) reads `lvls[1][2]`. A chapter
    // not yet unlocked has no row, hence no value.
    if (scn < 1 || scn > getLastScn() || lvl < 1 || lvl > util::kLevelsPerChapter) return std::nullopt;
    return progress().lvls[scn - 1][lvl - 1];
}

bool aggiornaLivello(int stars) {
    Progress& p = progress();
    const std::optional<int> earlier = getLvl(p.currScn, p.currLvl);
    // Here stars can only rise; a locked place or an equal result changes nothing.
    if (!earlier || *earlier >= stars) return false;
    p.lvls[p.currScn - 1][p.currLvl - 1] = stars;
    contaStelle();
    return true;
}

void contaStelle() {
    Progress& p = progress();
    p.stelle = 0;
    for (const ChapterStars& chapter : p.lvls) p.stelle += std::reduce(chapter.begin(), chapter.end());
    print("$$$$$$$$$$$$$$");
    print("STELLE TOTALI\t", p.stelle);
}

bool quartaStellaCheck(int stars) {
    const auto isGoodEnough = [&](const ChapterStars& chapter) { return std::ranges::min(chapter) >= stars; };
    // The weakest level decides for its chapter, and all chapters must be unlocked first.
    return getLastScn() == util::scnTot && std::ranges::all_of(progress().lvls, isGoodEnough);
}

void calcolaScenario() {
    // That number is reached only when no level of the last chapter is left at 0.
    if (getLastLvl().lvl == util::kLevelsPerChapter) sbloccaScenario();
}

void sbloccaScenario() {
    if (getLastScn() < util::scnTot) progress().lvls.emplace_back();
}

void sbloccaScenari() {
    progress().lvls.resize(util::scnTot);
    for (ChapterStars& chapter : progress().lvls) chapter.fill(1);
}

int getLastScn() {
    return static_cast<int>(progress().lvls.size());
}

StoryPoint getLastLvl() {
    const ChapterStars& last = progress().lvls.back();
    // The index of the first 0 equals the number of levels done before it: {3, 2, 0, ...} gives 2.
    // `lvls` must not be empty, as `back` needs a row.
    return {getLastScn(), static_cast<int>(std::ranges::find(last, 0) - last.begin())};
}

bool isChatAttiva(std::string_view chiave) {
    const auto start = std::ranges::find(util::chatDinamicaAttivaDa, chiave, &util::ChatStart::chiave);
    if (start == util::chatDinamicaAttivaDa.end()) return false;
    const auto [scn, lvl] = getLastLvl();
    // The chapter decides before the level: a chat that starts at (2, 5) is active at (3, 0).
    return std::pair(start->scn, start->lvl) <= std::pair(scn, lvl);
}

}  // namespace mirefall::gameProgress
