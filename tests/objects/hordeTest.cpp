#include <gtest/gtest.h>

#include "objects/horde.h"

namespace mirefall {
namespace {

TEST(HordeGap, CountsFiftiesToItsFrontAndGoesNegativeOncePast) {
    // The front is 300 units left of the centre.
    EXPECT_EQ(hordeGap(800, 0), 10);
    EXPECT_EQ(hordeGap(349, 0), 0);
    EXPECT_EQ(hordeGap(300, 0), 0);
    EXPECT_EQ(hordeGap(299, 0), -1) << "floored, not truncated";
    EXPECT_EQ(hordeGap(0, 100), -8);
}

TEST(HordeInnerEdge, ComesOutOnTheSideNearestTheHero) {
    // The inner box of a 600 x 500 horde at the origin runs from -280 to 250 across and -100 to 200 down.
    const Vec2 centre{0, 0}, size{600, 500};
    struct Case {
        Vec2 hero, expected;
    };
    for (const Case& c : {Case{{-400, 50}, {-280, 50}},    // left of it
                          Case{{-290, 900}, {-280, 200}},  // nearer the left edge than the bottom: clamped
                          Case{{400, 50}, {250, 50}},      // right, tied with top and bottom
                          Case{{10, -150}, {10, -100}},    // above
                          Case{{20, 260}, {20, 200}},      // below
                          Case{{-280, -100}, {-280, -100}}}) {  // a corner: left wins the tie
        EXPECT_EQ(hordeInnerEdge(centre, size, c.hero), c.expected) << c.hero.x << ", " << c.hero.y;
    }
}

TEST(SupplyRules, LifeForADyingHeroUpToThreePickupsAtATime) {
    SupplyRules rules;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rules.choose(1, 0, false, false), Supply::life);
    EXPECT_EQ(rules.choose(1, 0, false, false), Supply::weapon);
    --rules.limiteVita;  // one was eaten
    EXPECT_EQ(rules.choose(1.5, 0, false, false), Supply::life);
    EXPECT_EQ(rules.choose(2, 0, false, false), Supply::zombie)
        << "a weapon still waits, and he is not dying";
}

TEST(SupplyRules, AWaitingWeaponTurnsQuietDropsIntoZombiesUnlessTheyCrowdIn) {
    SupplyRules rules;
    EXPECT_EQ(rules.choose(5, 5, false, false), Supply::weapon);
    EXPECT_TRUE(rules.armaCreata);
    EXPECT_EQ(rules.choose(5, 5, false, false), Supply::zombie);
    EXPECT_EQ(rules.choose(5, 6, false, false), Supply::weapon);
    rules.armaCreata = false;  // taken
    EXPECT_EQ(rules.choose(5, 0, false, false), Supply::weapon);

    SupplyRules onlyWeapons{.soloArmi = true, .armaCreata = true};
    EXPECT_EQ(onlyWeapons.choose(5, 0, false, false), Supply::weapon);
}

TEST(SupplyRules, AmmunitionLeavesNoWeaponWaiting) {
    SupplyRules rules;
    EXPECT_EQ(rules.choose(5, 0, true, true), Supply::ammo);
    EXPECT_FALSE(rules.armaCreata);
    EXPECT_EQ(rules.choose(5, 0, true, false), Supply::weapon) << "a gun's ammunition must not block weapons";
    SupplyRules unarmed;
    EXPECT_EQ(unarmed.choose(5, 0, false, true), Supply::weapon)
        << "the roll counts only for a hero with a gun";
}

}  // namespace
}  // namespace mirefall
