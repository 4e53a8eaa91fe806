/*
 * Runs timed boosts and the friends' panel on a live level. Each test enters the level, starts
 * boosts by name or taps, moves time on in steps of sixty to the second, then reads the level's
 * boost map, the hero's flags or the column's rows.
 */
#include "figures/boosts/risorse.h"
#include "play/boostClock.h"
#include "playFixture.h"

namespace mirefall {
namespace {

class BoostClockTest : public PlayFixture {
public:
    static std::vector<double> columnYs() {
        std::vector<double> ys;
        for (const Ref<Node>& row : level().grpBoostMain->children()) ys.push_back(row->y() - screen::minY);
        return ys;
    }
    void seconds(int count) { step(count * 60); }
};

TEST_F(BoostClockTest, TwoBoostsStandInTheColumnAndEndOnTheirFiftyFirstTick) {
    enter();
    eseguiBoost("Nadia");
    seconds(10);
    eseguiBoost("Damon");
    step(62);
    EXPECT_TRUE(hero().powerOn);
    EXPECT_TRUE(hero().scudo);
    EXPECT_THAT(columnYs(), testing::ElementsAre(195, 215));

    // Ticks come once a second from the clock's own start, so a boost ends between 50 and 51 seconds on.
    seconds(38);
    // Nadia's boost is now 600 + 62 + 2280 + 50 = 2992 steps old, just under 50 seconds. Two
    // seconds more make 3112, past 51, while Damon's, begun 600 steps later, still has time left.
    step(50);
    EXPECT_TRUE(level().boost.contains("Nadia"));
    seconds(2);
    EXPECT_FALSE(level().boost.contains("Nadia"));
    EXPECT_FALSE(hero().powerOn);
    EXPECT_TRUE(hero().scudo);
    EXPECT_THAT(columnYs(), testing::ElementsAre(195));
}

TEST_F(BoostClockTest, AnOpenPanelClosesWhenABoostEnds) {
    enter();
    eseguiBoost("Ashok");
    risorse::apri();
    step(30);
    ASSERT_TRUE(risorse::isOpen());
    seconds(52);
    EXPECT_FALSE(risorse::isOpen());
}

TEST_F(BoostClockTest, TheFriendsButtonOpensThePanelOnceAFriendIsMet) {
    constexpr Vec2 kButton{758, 30};
    enter();
    pilot->tap(kButton);
    step(20);
    EXPECT_FALSE(risorse::isOpen());

    // Two entries in lvls are what bring the button to life: the earlier tap on the same spot
    // opened nothing.
    gameProgress::progress().lvls.resize(2);
    step(2);
    pilot->tap(kButton);
    step(20);
    EXPECT_TRUE(risorse::isOpen());
    // A tap on the open world below closes it.
    pilot->tap({300, 350});
    step(20);
    EXPECT_FALSE(risorse::isOpen());
}

TEST_F(BoostClockTest, APauseHoldsTheSecondsLeft) {
    enter();
    eseguiBoost("Raroruza");
    seconds(5);
    // Copied out as a plain number, so any counting during the pause would show as a difference.
    const int left = level().boost.at("Raroruza")->time;
    level().pauseGame();
    seconds(60);
    level().resumeGame();
    EXPECT_EQ(level().boost.at("Raroruza")->time, left);
    EXPECT_TRUE(hero().invisibile);
}

}  // namespace
}  // namespace mirefall
