/*
 * Takes the child boss through its phases, read from `fase`: 1 after waking, 3 when it fights, 4
 * when felled, and from there back to 1 unless it is finished. The constructor sets up the four
 * spots and harmless spawners first, since waking already calls a group. fightingForm then brings
 * a boss to phase 3, where both tests begin.
 */
#include "figures/figuresFixture.h"
#include "figures/zombie/bosses.h"

namespace mirefall {
namespace {

class ChildBossTest : public FiguresFixture {
public:
    ChildBossTest() {
        level().generaZombie = [this](const Record&) {
            ++groupsCalled;
            return std::vector<Enemy*>{};
        };
        level().creaZombie = [](const std::vector<Record>&) { return std::vector<Enemy*>{}; };
        for (int spot = 1; spot <= 4; ++spot) {
            // Odd spots lie on the left, even ones on the right, and the first two above: spot 3
            // is at -150, 100.
            Entity& place = addThing({spot % 2 ? -150.0 : 150.0, spot <= 2 ? -100.0 : 100.0});
            place.chiave = concat("spot", spot);
            level().oggettiByChiave[place.chiave] = &place;
        }
    }
    /// The first form, awake and fighting beside the hero.
    Enemy& fightingForm() {
        Enemy* boss = personaggi::creaZombieDiTipo("bambinoPrete", level().mainFrame);
        level().zombies.push_back(boss);
        place(*boss, {0, 0});
        boss->chiave = "bambinoPrete";
        level().oggettiByChiave[boss->chiave] = boss;
        boss->invoke("attivaLentamente");
        EXPECT_TRUE(stepUntil([boss] { return boss->fase == 1; }));
        // The hero is brought beside it before the wait for phase 3.
        hero().setPosition(boss->position() + Vec2{40, 0});
        EXPECT_TRUE(stepUntil([boss] { return boss->fase == 3; }, 600));
        return *boss;
    }
    int groupsCalled = 0;
};

TEST_F(ChildBossTest, FallsAtFortyForceAndGetsUpUnlessFinished) {
    Enemy& boss = fightingForm();
    EXPECT_EQ(level().bossCorrente, &boss);
    EXPECT_EQ(groupsCalled, 1) << "waking calls a group";

    const int exp = level().exp;
    // These hits add up to 39. The two halves that follow make 39.5, which is not enough, and then
    // 40, which fells it.
    for (int i = 0; i < 39; ++i) boss.colpisci({.forza = 1});
    EXPECT_EQ(boss.fase, 3);
    boss.colpisci({.forza = 0.5, .byAmico = true});
    EXPECT_EQ(boss.fase, 3);
    boss.colpisci({.forza = 0.5, .byAmico = true});
    EXPECT_EQ(boss.fase, 4) << "a companion's hits count";
    EXPECT_EQ(level().exp, exp) << "but give no experience";
    boss.colpisci({.forza = 100});
    EXPECT_EQ(boss.fase, 4) << "felled, it takes no hits";

    EXPECT_TRUE(stepUntil([&boss] { return boss.fase == 1; }, 600)) << "it gets up and runs to a spot";
}

TEST_F(ChildBossTest, AFinishedFormStaysDownAndHandsOver) {
    Enemy& boss = fightingForm();
    Enemy* next = personaggi::creaZombieDiTipo("bambinoTarnic", level().mainFrame);
    level().zombies.push_back(next);
    place(*next, {300, 300});
    next->chiave = "bambinoTarnic";
    // The successor has to be in the map before the boss is finished, as the handover must find
    // it.
    level().oggettiByChiave[next->chiave] = next;

    boss.colpisci({.forza = 40});
    ASSERT_EQ(boss.fase, 4);
    boss.invoke("uccidi");
    // A repeated call must neither revive it nor disturb the handover.
    boss.invoke("uccidi");
    EXPECT_TRUE(boss.morto);
    wait(6000ms);  // longer than it would have lain
    EXPECT_TRUE(boss.morto);
    EXPECT_FALSE(boss.isPlaying("alzati"));
    EXPECT_FALSE(boss.isPlaying("run"));
    // The handover changes the level's current boss, wakes the successor and hides the finished
    // form.
    EXPECT_EQ(level().bossCorrente, next) << "the next form takes over";
    EXPECT_TRUE(next->isAttivo);
    EXPECT_FALSE(boss.node()->isVisible);
}

}  // namespace
}  // namespace mirefall
