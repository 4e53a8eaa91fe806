/*
 * Sets zombies, the hero and plain things alight through incendia, lets time run and checks what
 * the fire costs and how it ends. A burn plays out over later frames, so most results are read
 * after a wait. What happens depends on flags set on the target and on the source passed as second
 * argument, which must therefore be in place before the call.
 */
#include "support/levelFixture.h"

namespace mirefall {
namespace {

using BurningTest = LevelFixture;

TEST_F(BurningTest, AZombieBurnsForTwentySecondsAndLivesOn) {
    lights::init();
    const int pictures = level().mainFrame->numChildren();
    Enemy& zombie = addZombie({100, 0});
    incendia(zombie);
    // Lighting a zombie already on fire changes nothing: the tally below stays at 1.
    incendia(zombie);
    EXPECT_TRUE(zombie.aFuoco && zombie.luce);
    EXPECT_EQ(level().armiUsate["zombieFuoco"], 1);
    wait(4500ms);
    EXPECT_NEAR(zombie.originalColor->r, 0.9, 1e-9);
    wait(17s);
    // A full burn takes 2 of the zombie's 3, about 1 in ten seconds. The second fire therefore
    // uses up the remaining 1 within twelve.
    EXPECT_NEAR(*zombie.vita, 1, 1e-9);
    EXPECT_FALSE(zombie.aFuoco || zombie.morto || zombie.luce);
    EXPECT_TRUE(level().oggettiIncendiari.empty());
    // The count was taken before the zombie came, so one more means that its flames left no
    // picture behind.
    EXPECT_EQ(level().mainFrame->numChildren(), pictures + 1);

    incendia(zombie);
    wait(12s);
    EXPECT_TRUE(zombie.morto);
}

TEST_F(BurningTest, ABurnerKillsTheHeroInFiveSecondsButSparesZombies) {
    Entity& stove = addThing({30, 0});
    stove.bruciatore = true;
    Enemy& zombie = addZombie({60, 0});
    incendia(zombie, &stove);
    incendia(hero(), &stove);
    EXPECT_FALSE(zombie.aFuoco);
    wait(4500ms);
    EXPECT_FALSE(level().gameOverDone);
    wait(1s);
    EXPECT_TRUE(level().gameOverDone);
}

TEST_F(BurningTest, AnExtinguisherInHandPutsOutTheSourceInstead) {
    Entity& fire = addThing({30, 0});
    std::string events;
    fire.spegni = [&] { events += "out"; };
    // Must come before the next line, which dereferences hero().arma.
    level().make<TestWeapon>(hero().position()).raccogli();
    hero().arma->spray = [&] { events += "spray, "; };
    incendia(hero(), &fire);
    wait(150ms);
    // The spray comes first and the source's spegni after it; the hero himself does not catch
    // fire.
    EXPECT_EQ(events, "spray, out");
    EXPECT_FALSE(hero().aFuoco);
}

TEST_F(BurningTest, EachKindEndsItsOwnWay) {
    Enemy& boss = addZombie({100, 0});
    boss.isBoss = true;
    Entity &paper = addThing({0, 100}), &brazier = addThing({0, 200}), &stone = addThing({0, 300});
    paper.isFoglio = paper.carbonizzabile = brazier.isInfiammabile = brazier.inossidabile = true;
    for (Entity* thing : std::array<Entity*, 4>{&boss, &paper, &brazier, &stone}) incendia(*thing);
    // Long enough for a burn to run out: the boss ends unharmed, the paper charred, the
    // inossidabile brazier still alight, and the stone, with no flag set, has not burned.
    wait(30s);
    EXPECT_TRUE(!boss.aFuoco && boss.vita == 3);
    EXPECT_TRUE(paper.isBruciato && !paper.aFuoco);
    EXPECT_TRUE(brazier.aFuoco);
    EXPECT_FALSE(stone.hasBurned);
}

TEST_F(BurningTest, ABurnWhoseEndFallsInAFreezeEndsAfterIt) {
    Entity& chair = addThing({100, 0});
    chair.isInfiammabile = true;
    chair.bruciaInTotSec = 2;
    incendia(chair);
    util::state().isCongelato = true;
    // Outlasts the two-second burn, yet the chair is still alight because its end waits for the
    // thaw.
    wait(3500ms);
    EXPECT_TRUE(chair.aFuoco);
    util::state().isCongelato = false;
    wait(1s);
    EXPECT_TRUE(chair.isBruciato);
}

}  // namespace
}  // namespace mirefall
