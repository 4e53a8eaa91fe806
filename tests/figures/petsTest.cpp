/*
 * Lets the goat, the drone and the pigeons act on test zombies around the hero and measures the
 * life they take. The zombies are simple doubles from the level fixture, so whatever they lose
 * comes from the pet under test. Timing matters throughout, since pets need some frames to arrive
 * before they strike.
 */
#include "figures/pets/pets.h"
#include "support/levelFixture.h"

namespace mirefall {
namespace {

class PetsTest : public LevelFixture {
public:
    PetsTest() { lights::init(); }
    ~PetsTest() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    // Test zombies start with three lives; vita must hold a value here.
    static double lost(const Entity& zombie) { return 3 - *zombie.vita; }
};

TEST_F(PetsTest, TheGoatButtsANearbyZombieOnlyWhenNoWallStandsBetween) {
    TestZombie& zombie = addZombie({-70, 0});
    Entity& wall = addWall({-35, 0}, 10, 80);
    step();
    personaggi::creaCapra();
    wait(3s);
    EXPECT_DOUBLE_EQ(lost(zombie), 0);
    wall.remove();
    EXPECT_TRUE(stepUntil([&] { return lost(zombie) > 0; }, 120));
}

TEST_F(PetsTest, TheGoatButtsTheNearerOfTwoZombiesInARowFirst) {
    TestZombie &behind = addZombie({-90, 0}), &ahead = addZombie({-45, 0});
    step();
    personaggi::creaCapra();
    ASSERT_TRUE(stepUntil([&] { return lost(ahead) > 0; }, 60));
    EXPECT_DOUBLE_EQ(lost(behind), 0);
}

TEST_F(PetsTest, TheGoatJumpsBackOntoAHeroWhoLeftItAHundredUnitsBehind) {
    personaggi::creaCapra();
    step(60);
    Pet& goat = *hero().capra;
    // The distance is about 140, yet the goat stays, because each axis is measured by itself: 99
    // and 99 are both below 100, while 0 and 100 below reach the limit.
    goat.setPosition(hero().position() + Vec2{99, 99});
    step();
    EXPECT_GT(goat.x() - hero().x(), 90);
    goat.setPosition(hero().position() + Vec2{0, 100});
    step();
    EXPECT_LT((goat.position() - hero().position()).length(), 10);
}

TEST_F(PetsTest, TheDroneZapsAZombieAtTheHerosSideOnlyOnceItHasArrivedAndOnceEveryThreeSeconds) {
    TestZombie& zombie = addZombie({50, 0});
    step();
    personaggi::creaDrone();
    step(40);
    EXPECT_DOUBLE_EQ(lost(zombie), 0);
    wait(5s);
    // Each zap takes 0.01, and about five and a half seconds have room for two.
    EXPECT_NEAR(lost(zombie), 2 * 0.01, 1e-9);
}

TEST_F(PetsTest, PigeonsHitEveryZombieInSightOnceAndSplashOnlyAHeroRightByAMark) {
    level().pavimento = &addThing({3000, 3000}, 100, 100);  // Its marks fall far away.
    int bites = 0;
    hero().colpito = [&bites](Entity*) { ++bites; };
    TestZombie &beside = addZombie({-25, 0}), &hidden = addZombie({200, 0});
    hidden.isNascosto = true;

    personaggi::creaStormoPiccioni();
    wait(5s);
    EXPECT_DOUBLE_EQ(lost(beside), 1);
    EXPECT_DOUBLE_EQ(lost(hidden), 0);
    EXPECT_EQ(bites, 0);

    // At 25 units the hit zombie's mark left the hero alone; from 15 units it splashes him once.
    beside.setPosition(hero().position() + Vec2{-15, -5});
    personaggi::creaStormoPiccioni();
    wait(5s);
    EXPECT_EQ(bites, 1);
}

}  // namespace
}  // namespace mirefall
