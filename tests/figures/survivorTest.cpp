/*
 * Follows a survivor from being found, through trailing the hero and waiting on command, to dying.
 * It is registered as the level's obbiettivo.superstite, which ties its fate to the level's. Being
 * found lights the exit, counted in exitsLit.
 */
#include "figures/figuresFixture.h"
#include "figures/survivor/survivor.h"

namespace mirefall {
namespace {

class SurvivorTest : public FiguresFixture {
public:
    SurvivorTest() {
        // The survivor is built by its member initialiser, after the base fixture has set up the
        // level and before this body runs.
        place(survivor, {200, 0});
        level().obbiettivo.superstite = &survivor;
        level().abilitaUscita = [this] { ++exitsLit; };
    }
    bool catchesUp(Millis time) {
        return within(time, [this] { return isWithin(survivor.position(), hero().position(), 35, 35); });
    }

    Survivor& survivor = personaggi::creaSuperstite(level().mainFrame, {.fileName = "vecia.png"});
    int exitsLit = 0;
};

TEST_F(SurvivorTest, IsFoundFromNearbyAndFollowsThroughADoor) {
    Entity& door = addWallWithDoor(80);
    EXPECT_FALSE(within(1s, [this] { return survivor.isAttivo; }));
    // Brings the gap down from 200 to 140, which is near enough to be found.
    hero().setPosition(screen::center + Vec2{60, 0});
    ASSERT_TRUE(catchesUp(3s));
    EXPECT_EQ(exitsLit, 1);
    EXPECT_TRUE(gameProgress::settings().vecia);

    hero().setPosition(screen::center + Vec2{-100, 200});
    EXPECT_TRUE(catchesUp(20s));
    EXPECT_TRUE(door.isAperta);
}

TEST_F(SurvivorTest, StaysWhileTheButtonSaysSo) {
    hero().setPosition(screen::center + Vec2{60, 0});
    step(4);
    tap({screen::centerX - 90, screen::maxY - 80});
    EXPECT_FALSE(catchesUp(3s));
    // The same button toggles, so a second tap releases the survivor.
    tap({screen::centerX - 90, screen::maxY - 80});
    EXPECT_TRUE(catchesUp(3s));
}

TEST_F(SurvivorTest, DrawsTheZombiesAndLosesTheLevelByDying) {
    survivor.blocca();
    // The survivor is 100 from the zombie and the hero 300, so the nearer one is hunted.
    addHunter({300, 0});
    ASSERT_TRUE(within(60s, [this] { return survivor.morto; }));
    EXPECT_FALSE(isHeroBitten());
    EXPECT_FALSE(level().gameOverDone);
    EXPECT_TRUE(within(1600ms, [] { return level().gameOverDone; }));
    // The hero was never bitten; losing the survivor takes his life.
    EXPECT_EQ(hero().vita, 0);
}

}  // namespace
}  // namespace mirefall
