/*
 * Converts the progress to and from JSON through a single list of fields, which `toJson`,
 * `fromJson`, `flag` and `setFlag` all use. The list names each saved key, its member and, where
 * one applies, the range it is held to. Chapters and objectives have a shape of their own, so they
 * bring their own decoding. A new member needs a line in the list, or it is not saved.
 */
#include "base/save/progress.h"

#include <nlohmann/json.hpp>

#include "base/save/fields.h"

namespace mirefall {
namespace {

constexpr Range kChapter{1, util::scnTot};
constexpr int kMostStars = 4, kHighestTier = 9;

bool decodeChapters(std::vector<ChapterStars>& lvls, const Json& value) {
    const Json& chapters = json::list(value);
    // Keeps at least one chapter, as `Progress::lvls` promises, and at most `scnTot`. An empty
    // list gives one chapter with no stars.
    lvls.assign(std::clamp<std::size_t>(chapters.size(), 1, util::scnTot), {});
    // The smaller size counts, because `lvls` has one chapter even when the file has none.
    for (std::size_t scn = 0; scn < std::min(lvls.size(), chapters.size()); ++scn) {
        const Json& stars = json::list(chapters[scn]);
        // Levels past the chapter's size are dropped and absent ones stay 0. Stars of [3, 7, -1]
        // are read as 3, 4 and 0.
        for (std::size_t lvl = 0; lvl < std::min(lvls[scn].size(), stars.size()); ++lvl)
            lvls[scn][lvl] = std::clamp(json::integer(stars[lvl]).value_or(0), 0, kMostStars);
    }
    // Tells only whether the value was of the right kind; `lvls` has been filled with something
    // usable either way.
    return value.is_array();
}

/// Each objective is saved as the pair [count, tier].
bool decodeObjectives(ByName<ObjectiveProgress>& obs, const Json& value) {
    // An entry with fewer than two values is skipped. [5, 12] becomes count 5 and tier 9, and [-2,
    // 0] becomes count 0 and tier 1.
    for (const auto& [key, pair] : json::object(value).items())
        if (json::list(pair).size() >= 2)
            obs[key] = {std::max(0, json::integer(pair[0]).value_or(0)),
                        std::clamp(json::integer(pair[1]).value_or(1), 1, kHighestTier)};
    return value.is_structured();
}

// Two numbers in braces make a JSON array, so count 5 at tier 2 is written as [5, 2], the order in
// which `decodeObjectives` reads it.
Json encodeObjectives(const ByName<ObjectiveProgress>& obs) {
    Json object;
    for (const auto& [key, objective] : obs) object[key] = {objective.count, objective.tier};
    return object;
}

void listStory(Fields& field, Progress& p) {
    const auto decodeLvls = [&](const Json& value) { return decodeChapters(p.lvls, value); };
    field.custom("lvls", decodeLvls, [&] { return Json(p.lvls); });
    field("currScn", p.currScn, kChapter);
    // Starts at 0 because the current level can be the tutorial; `sopLvl` below starts at 1.
    field("currLvl", p.currLvl, {0, util::kLevelsPerChapter});
    field.sparse("stelle", p.stelle);
    field.sparse("quartaStella", p.quartaStella, 0, Range{0, 2});
    field.sparse("perc", p.perc);
    field("sop", p.sop, {1});
    field("sopScn", p.sopScn, kChapter);
    field("sopLvl", p.sopLvl, {1, util::kLevelsPerChapter});
    field("chats", p.chats);
    field("chatsO", p.chatsO);
    field("scelte", p.scelte);
    field.sparse("notato", p.notato, 0, kAnyNumber);
    const auto decodeObs = [&](const Json& value) { return decodeObjectives(p.obs, value); };
    field.custom("obs", decodeObs, [&] { return encodeObjectives(p.obs); });
}

void listBelongings(Fields& field, Progress& p) {
    field("money", p.money);
    field("moneyX", p.moneyX);
    field("bat", p.bat);
    field("batSlots", p.batSlots, {1});
    field("lastBat", p.lastBat);
    field("res", p.res);
    field("skins", p.skins);
    field("zs", p.zs);
    field("coll", p.coll);
    field("rari", p.rari);
    // The default is taken from a fresh `Progress`, so it follows the member's initial value and
    // need not be repeated here.
    field.sparse("vita", p.vita, Progress().vita, Range{1});
    field("armi", p.armi);
    field.prefixed("pot_", p.pot);
    field("agguatoOn", p.agguatoOn, FlagStyle::truth);
    field("felpatoOn", p.felpatoOn, FlagStyle::truth);
    field("fugaOn", p.fugaOn, FlagStyle::truth);
    field("frangivetroOn", p.frangivetroOn, FlagStyle::truth);
    field("silenziatoreOn", p.silenziatoreOn, FlagStyle::truth);
    field("ignifugoOn", p.ignifugoOn, FlagStyle::truth);
}

/// Only reading and `setFlag` change the record.
Fields::List fieldsOf(const Progress& progress) {
    // The same list reads and writes, hence the cast. It keeps a reference to the record, which
    // must outlive it.
    return [&p = const_cast<Progress&>(progress)](Fields& field) {
        field("exp", p.exp);
        field("kills", p.kills);
        field("saves", p.saves);
        field("time", p.time);
        field("nick", p.nick);
        field("curse", p.curse);
        field.sparse("c", p.c);
        field("ts", p.ts);
        listStory(field, p);
        listBelongings(field, p);
        field.rest(p.extra);
    };
}

}  // namespace

int Progress::upgrade(std::string_view key) const {
    // `pot` is keyed without the saved prefix: what the file calls "pot_gittata" is asked for as
    // "gittata".
    const auto found = pot.find(key);
    return found == pot.end() ? 0 : found->second;
}

bool Progress::flag(std::string_view key) const {
    return Fields::flag(fieldsOf(*this), extra, key);
}

void Progress::setFlag(std::string_view key, bool on) {
    Fields::setFlag(fieldsOf(*this), extra, key, on);
}

std::string Progress::toJson() const {
    return Fields::write(fieldsOf(*this));
}

std::optional<Progress> Progress::fromJson(std::string_view text, std::vector<std::string>* wrongKeys) {
    // Decoding goes into a fresh record, so keys that the text lacks keep their defaults and a
    // failure leaves the caller's progress untouched.
    Progress progress;
    if (!Fields::read(text, fieldsOf(progress), wrongKeys)) return std::nullopt;
    return progress;
}

std::vector<std::string> Progress::missingKeys(std::string_view text) {
    // The expected keys are those that a default record writes, so a new field that is always
    // written is covered without a second list.
    const Json given = json::parse(text), whole = json::parse(Progress().toJson());
    std::vector<std::string> missing;
    for (const auto& [key, value] : whole.items())
        if (json::at(given, key).is_null()) missing.push_back(key);
    return missing;
}

}  // namespace mirefall
