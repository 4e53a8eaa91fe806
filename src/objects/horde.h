// The rules of the horde and of the supply drop that tests look at on their own.
#pragma once

#include "platform/core/types.h"

namespace mirefall {

/// How far the horde's front is from the hero, in steps of 50 units; negative once it has passed him.
int hordeGap(double hordeX, double heroX);

/// How far the hero stands behind the horde's back, in steps of 50 units; negative while any of it is still
/// level with him or ahead of him. Once he is behind it, it has gone by and no longer eats him.
int hordeGapBehind(double hordeX, double heroX);

/// Where the horde's creatures come out: the point of its inner box nearest the hero, on the edge that is
/// nearest him (left, right, top, bottom on a tie).
Vec2 hordeInnerEdge(Vec2 centre, Vec2 size, Vec2 heroAt);

/// What a supply drop brings.
enum class Supply { life, ammo, weapon, zombie };

/// The choice of a supply drop, and the two counts that steer the next one.
struct SupplyRules {
    static constexpr int kMostLifePickups = 3;
    static constexpr double kLowLife = 2;
    static constexpr int kCrowd = 5;  ///< With more zombies than this it always helps.

    bool soloArmi = false;
    int limiteVita = 0;       ///< Its life pickups that lie about.
    bool armaCreata = false;  ///< One of its weapons lies about, untaken.

    /// `ammoRoll` is the one-in-sixty chance that a hero with a gun gets ammunition in place of a weapon.
    Supply choose(double heroLife, int zombies, bool heroHasGun, bool ammoRoll);
};

}  // namespace mirefall
