/*
 * Tests the horde and the supply drop in two layers. The first tests call the distance, edge and
 * supply rules as plain functions and values, with no level at all. The later ones build a horde
 * or a dispenser in a fixture level, let time run and count the zombies, pickups and weapons that
 * appear. A rule that fails in the first part therefore usually explains a failure in the second.
 */
#include <gtest/gtest.h>

#include "objects/horde.h"

namespace mirefall {
namespace {

TEST(HordeGap, CountsFiftiesToItsFrontAndGoesNegativeOncePast) {
    // The front is 300 units left of the centre.
    EXPECT_EQ(hordeGap(800, 0), 10);
    // The arguments are the horde's centre and the hero's position: (349 - 300 - 0) / 50 is 0.98,
    // which floors to 0. At 299 it is -0.02, which floors to -1, so the sign changes as soon as
    // the front has passed him.
    EXPECT_EQ(hordeGap(349, 0), 0);
    EXPECT_EQ(hordeGap(300, 0), 0);
    EXPECT_EQ(hordeGap(299, 0), -1) << "floored, not truncated";
    EXPECT_EQ(hordeGap(0, 100), -8);

    // The back is 300 units right of the centre.
    EXPECT_EQ(hordeGapBehind(-300, 0), 0);
    EXPECT_EQ(hordeGapBehind(-299, 0), -1) << "its back is still level with him";
    // The same reckoning from the back edge: 0 - (-850 + 300) = 550, which is eleven fifties.
    EXPECT_EQ(hordeGapBehind(-850, 0), 11);
}

TEST(HordeInnerEdge, ComesOutOnTheSideNearestTheHero) {
    // The inner box of a 600 x 500 horde at the origin runs from -280 to 250 across and -100 to 200 down.
    const Vec2 centre{0, 0}, size{600, 500};
    struct Case {
        Vec2 hero, expected;
    };
    // The nearest of the four edge lines decides. The hero at (400, 50) is 150 from the right, top
    // and bottom lines alike, and the right one wins. The one at (-290, 900) is 10 from the left
    // line and 700 from the bottom, so he gets the left side, with 900 clamped to 200.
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
    // Each life handed out raises `limiteVita`; after three the dying hero gets the next best
    // thing, here a weapon.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rules.choose(1, 0, false, false), Supply::life);
    EXPECT_EQ(rules.choose(1, 0, false, false), Supply::weapon);
    // Lowering the counter is how a pickup that was eaten makes room for another.
    --rules.limiteVita;  // one was eaten
    EXPECT_EQ(rules.choose(1.5, 0, false, false), Supply::life);
    EXPECT_EQ(rules.choose(2, 0, false, false), Supply::zombie)
        << "a weapon still waits, and he is not dying";
}

TEST(SupplyRules, AWaitingWeaponTurnsQuietDropsIntoZombiesUnlessTheyCrowdIn) {
    SupplyRules rules;
    EXPECT_EQ(rules.choose(5, 5, false, false), Supply::weapon);
    EXPECT_TRUE(rules.armaCreata);
    // The second argument is the crowd: with a weapon waiting, 5 still brings a zombie, but 6
    // brings a weapon.
    EXPECT_EQ(rules.choose(5, 5, false, false), Supply::zombie);
    EXPECT_EQ(rules.choose(5, 6, false, false), Supply::weapon);
    rules.armaCreata = false;  // taken
    EXPECT_EQ(rules.choose(5, 0, false, false), Supply::weapon);

    // With `soloArmi` a waiting weapon no longer matters, even in a quiet level.
    SupplyRules onlyWeapons{.soloArmi = true, .armaCreata = true};
    EXPECT_EQ(onlyWeapons.choose(5, 0, false, false), Supply::weapon);
}

TEST(SupplyRules, AmmunitionLeavesNoWeaponWaiting) {
    SupplyRules rules;
    // Ammunition needs both flags, a gun and the roll. It leaves `armaCreata` false, so the very
    // next choice can be a weapon.
    EXPECT_EQ(rules.choose(5, 0, true, true), Supply::ammo);
    EXPECT_FALSE(rules.armaCreata);
    EXPECT_EQ(rules.choose(5, 0, true, false), Supply::weapon) << "a gun's ammunition must not block weapons";
    SupplyRules unarmed;
    EXPECT_EQ(unarmed.choose(5, 0, false, true), Supply::weapon)
        << "the roll counts only for a hero with a gun";
}

}  // namespace
}  // namespace mirefall

#include "base/util/state.h"
#include "objectFixture.h"

namespace mirefall {
namespace {

class HordeTest : public ObjectFixture {
public:
    static int risorse() {
        // Counts only pickups that still exist, so one that was eaten drops out at once.
        return static_cast<int>(std::ranges::count_if(
            level().oggetti, [](const Entity* thing) { return thing->exists() && thing->id == "risorsa"; }));
    }
    HordeTest() {
        // Places each weapon where the entry asks and keeps it in `weapons`, so that tests can
        // count drops and inspect each one later.
        level().creaArma = [this](const Record& entry) -> Arma* {
            Arma& weapon = level().make<TestWeapon>(screen::center + entry.offset());
            level().oggetti.push_back(&weapon);
            weapons.push_back(&weapon);
            return &weapon;
        };
    }
    std::vector<Arma*> weapons;
};

TEST_F(HordeTest, ThrowsGroupsOnlyAtAHeroInTheOpenAndWithRoomInTheLevel) {
    build(R"("tipo": "orda", "x": 500, "y": 0)");
    hero().isNascosto = true;
    // Longer than the 200 steps that bring a group once he is in the open, so the empty list is
    // due to hiding and not to lack of time.
    step(210);
    EXPECT_THAT(zombieEntries, testing::IsEmpty()) << "hidden";

    hero().isNascosto = false;
    step(200);
    ASSERT_EQ(zombieEntries.size(), 3u);
    for (const Record& entry : zombieEntries) {
        EXPECT_TRUE(entry.flag("lanciaSuPlayer"));
        EXPECT_GT(entry.offset().x, 0) << "from its inner edge, ahead of the hero";
    }

    // Starts from the number already there and fills the level up to 50, at which point the horde
    // must stop throwing.
    for (int i = std::ssize(level().zombies); i < 50; ++i) addZombie({-300, 100});
    step(200);
    EXPECT_EQ(zombieEntries.size(), 3u) << "the level is full";
}

TEST_F(HordeTest, SparesAHiddenHeroThatItPassesAndEatsHimWhenHeComesOut) {
    // The front is at 290 - 300 = -10 and the hero at 0, so the gap is -1 and only hiding keeps
    // him alive.
    build(R"("tipo": "orda", "x": 290, "y": 0)");  // its front is already past him
    hero().isNascosto = true;
    step(40);
    EXPECT_FALSE(util::state().isPaused);
    EXPECT_FALSE(hero().morto);

    hero().isNascosto = false;
    step(8);
    EXPECT_TRUE(util::state().isPaused);
    EXPECT_TRUE(hero().morto);
    EXPECT_EQ(hero().vita, 0);
    // Death pauses the game at once, but the game over follows later and has to arrive although
    // the game is paused.
    EXPECT_FALSE(level().gameOverDone);
    wait(1600ms);
    EXPECT_TRUE(level().gameOverDone);
}

TEST_F(HordeTest, LeavesAHeroAloneOnceAllOfItHasGonePastHim) {
    // Hidden while it went by, he comes out behind it; one whose back is still level with him is eaten.
    for (const auto& [x, eaten] : {std::pair{-310, false}, std::pair{-290, true}}) {
        build(concat(R"("tipo": "orda", "x": )", x, R"(, "y": 0)"));
        step(16);
        EXPECT_EQ(hero().morto, eaten) << "a horde centred at " << x;
        EXPECT_EQ(util::state().isPaused, eaten);
    }
}

TEST_F(HordeTest, SupplyDropGivesADyingHeroLifeUntilThreePickupsLieAbout) {
    hero().vita = 1;
    build(R"("tipo": "dispenser", "x": 100, "y": 0, "tempo": 1, "latenza": 0.2, "armi": ["padella"])");
    // One drop a second gives three pickups by now; the fourth drop must be a weapon, as the limit
    // of three is reached.
    wait(3500ms);
    EXPECT_EQ(risorse(), 3);
    EXPECT_THAT(weapons, testing::IsEmpty());
    wait(1000ms);
    EXPECT_EQ(weapons.size(), 1u) << "three lie about already";

    Entity* food = *std::ranges::find(level().oggetti, "risorsa", &Entity::id);
    // The callback gives the place back to the limit and `remove` takes the pickup away, so a
    // count of 3 afterwards means that a new one has come.
    food->onRaccogli();
    food->remove();
    wait(1000ms);
    EXPECT_EQ(risorse(), 3) << "eating one lets another come";
}

TEST_F(HordeTest, SupplyDropSkipsAHiddenHeroAndOneWhoStaysByItsLastDrop) {
    build(R"("tipo": "dispenser", "x": 100, "y": 0, "tempo": 1, "latenza": 0.2, "armi": ["padella"],
             "soloArmi": true, "seguiCh": true)");
    hero().isNascosto = true;
    wait(2500ms);
    EXPECT_THAT(weapons, testing::IsEmpty());

    hero().isNascosto = false;
    wait(1000ms);
    ASSERT_EQ(weapons.size(), 1u);
    // With `seguiCh` a drop is skipped while the hero stays where the last one fell, even though
    // `soloArmi` would allow another weapon.
    wait(1000ms);
    EXPECT_EQ(weapons.size(), 1u) << "he has not moved";
    standAt({150, 0});
    wait(1000ms);
    ASSERT_EQ(weapons.size(), 2u);
    step(90);
    // He stands at 150 and the dispenser at 100, so the landing place shows that the drop follows
    // him.
    EXPECT_EQ(weapons[1]->position(), hero().position()) << "it fell onto him";
}

TEST_F(HordeTest, SupplyDropWeaponLeftLyingBreaksAndLetsAnotherCome) {
    build(R"("tipo": "dispenser", "x": 100, "y": 0, "tempo": 6, "latenza": 0.5, "armi": ["padella"])");
    // The first drop comes at 6 s and lands about half a second later. The checks fall at 6.1,
    // 7.6, 12.6, 17.6 and 19.6 s, either side of the landing, the drop at 12 s, the break at about
    // 16.5 s and the drop at 18 s.
    wait(6100ms);
    ASSERT_EQ(weapons.size(), 1u);
    Arma& first = *weapons[0];
    EXPECT_TRUE(first.nonPronto) << "still in the air";
    wait(1500ms);
    EXPECT_FALSE(first.nonPronto);
    EXPECT_EQ(first.position(), screen::center + Vec2(100, 0));

    wait(5000ms);  // the second drop: a weapon waits, so a zombie comes
    EXPECT_EQ(zombieEntries.size(), 1u);
    EXPECT_FALSE(first.isRotto);
    wait(5000ms);  // ten seconds after it landed
    EXPECT_TRUE(first.isRotto);
    wait(2000ms);  // the third drop
    // The broken weapon no longer counts as waiting, so the third drop is a weapon and not a
    // second zombie.
    EXPECT_EQ(weapons.size(), 2u);
    EXPECT_EQ(zombieEntries.size(), 1u);
}

TEST_F(HordeTest, SupplyDropToldToGiveOnlyWeaponsDropsThemWhileOneWaits) {
    Ostacolo& drop =
        build(R"("tipo": "dispenser", "x": 100, "y": 0, "tempo": 1, "latenza": 0.2, "armi": ["padella"])");
    wait(2100ms);
    ASSERT_EQ(weapons.size(), 1u);
    EXPECT_EQ(zombieEntries.size(), 1u) << "a weapon waits, so a zombie comes";
    // The switch works on a running dispenser: the first weapon still lies there, yet the next
    // drop is another weapon.
    drop.invoke("soloArmi");
    wait(1000ms);
    EXPECT_EQ(weapons.size(), 2u);
    EXPECT_EQ(zombieEntries.size(), 1u);
}

}  // namespace
}  // namespace mirefall
