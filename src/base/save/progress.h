// The saved game progress. Chapters, levels and every saved index count from 1; times are seconds since 1970.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/save/extra.h"
#include "base/util/constants.h"

namespace mirefall {

/// One chapter's stars: 0 for a level not completed, 4 with the fourth star.
using ChapterStars = std::array<int, util::kLevelsPerChapter>;

struct ObjectiveProgress {
    int count = 0;
    int tier = 1;
    bool operator==(const ObjectiveProgress&) const = default;
};

struct Progress {
    int exp = 0;
    int kills = 0;
    int saves = 0;  ///< Survivors saved.
    int time = 0;   ///< Levels won.
    int money = 100;
    int moneyX = 0;  ///< Coins spent.

    std::vector<ChapterStars> lvls{ChapterStars{}};  ///< The unlocked chapters: at least one.
    int currScn = 1;
    int currLvl = 1;       ///< 0 is the tutorial.
    int stelle = 0;        ///< All the stars.
    int quartaStella = 0;  ///< 1 once every level has three stars, 2 once every level has four.
    double perc = 0;       ///< Story completion.

    int bat = util::maxFuel;
    int batSlots = util::maxFuel;
    std::optional<std::int64_t> lastBat;  ///< When the running charge began.

    // Survival: the round, and the next level.
    int sop = 1, sopScn = 1, sopLvl = 1;

    ByName<int> chats;  ///< 1 for each chat seen or answered.
    std::vector<std::string> chatsO{"G", "S", "R", "L", "N", "A", "D"};  ///< Last opened first.
    std::array<int, 6> res{};  ///< Tokens of Zevoz, Raroruza, Larsen, Nadia, Ashok and Damon.
    ByName<int> scelte;        ///< By choice point: 1 for the right answer, 0 for a wrong one.
    int notato = 0;            ///< The friends' mood.

    std::string nick, curse;
    std::string c;  ///< The device's country.
    std::vector<int> skins;
    std::vector<int> zs;  ///< Bestiary entries, newest first.
    std::array<int, 3> coll{};
    ByName<int> rari;  ///< "R1" and up: 1 found, 2 redeemed.
    ByName<ObjectiveProgress> obs;

    int vita = 5;
    ByName<int> armi;  ///< Owned guns and their ammunition.
    /// Upgrade levels by gun key, "gittata", "velocita" or "stordimento"; each is saved as "pot_" + key.
    ByName<int> pot;
    bool agguatoOn = false, felpatoOn = false, fugaOn = false, frangivetroOn = false, silenziatoreOn = false,
         ignifugoOn = false;

    std::int64_t ts = 0;  ///< Counts the saves.
    Extra extra;

    /// 0 when it was never bought.
    int upgrade(std::string_view key) const;
    /// A flag by its saved key, for level data and shop rows: one of the above, or any other name.
    bool flag(std::string_view key) const;
    /// A key that names something other than a flag is logged and left alone.
    void setFlag(std::string_view key, bool on = true);

    std::string toJson() const;
    /// Decodes over the defaults; nothing when the text is not a JSON object. Keys of the wrong kind are
    /// logged, or gathered in `wrongKeys` when it is given.
    static std::optional<Progress> fromJson(std::string_view text,
                                            std::vector<std::string>* wrongKeys = nullptr);
    /// The keys that every save holds and that `text` lacks or leaves null.
    static std::vector<std::string> missingKeys(std::string_view text);
};

}  // namespace mirefall
