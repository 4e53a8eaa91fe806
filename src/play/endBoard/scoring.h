// What a won level earns. Nothing here draws.
#pragma once

#include <vector>

namespace mirefall {

/// What finishing the whole story with three stars, and again with four, adds to every gun.
inline constexpr int kCompletionAmmo = 1000;

/// One of the player's totals, and what the level added to it.
struct Tally {
    int before = 0, gained = 0;
};

struct Score {
    int rating = 0;  ///< 1 to 3.
    int stars = 0;   ///< The rating, or 4 with the fourth star.
    bool hasFourStarRow = false;
    std::vector<int> completions;  ///< 3 or 4: every level has that many stars for the first time.
    int objectivesExp = 0;
    int eventCoins = 0;
    Tally exp, kills, saves;
};

/// Credits the running level as won, and saves. Call it once.
Score scoreLevel();

}  // namespace mirefall
