// Survival replays the story's levels as arenas: before the loader builds a level, its story goes and a round
// of zombies that grows with the survival count takes its place.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "world/record.h"

namespace mirefall::survival {

/// What the round is drawn from, besides the level itself.
struct RoundInputs {
    int sop = 1;                              ///< The survival count of the progress.
    std::vector<std::string> collezionabili;  ///< The survival keepsakes not owned yet, in order.
    std::function<bool(std::string_view entry)> isSbloccato;  ///< The bestiary's unlocked entries.
    std::function<bool(std::string_view amico)> isChatAttiva;
    int lastChapter = 1;
};

/// What the round asks of the scene.
struct Round {
    int creaAltriZombie = 0;
    std::string collezionabile;  ///< Empty when none is hidden.
    bool setUscitaForzata = false;
    bool placeSafely = false;  ///< The figures are to be moved to free cells once built.
    int zombiesWanted = 0;     ///< Before the play area dropped any.
};

/// Offsets from the screen's centre, from the floor unless the level gives its own.
struct PlayArea {
    int minX, maxX, minY, maxY;
};
PlayArea playArea(const Record& schema);

/// Rewrites `schema` in place. `creaAltriZombie` is what the level had so far.
Round adapt(const Record& schema, const RoundInputs& inputs, int creaAltriZombie);

/// The same on the level being built, with the progress's inputs; survival only.
void generaSopravvivenza();

}  // namespace mirefall::survival
