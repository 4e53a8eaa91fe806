/*
 * Tests a boss who can be hurt only while he is stuck in one of five keyed walls. The tests put
 * him near a wall and call onColpisci, the moment his own blow lands. If a wall is in reach,
 * cicloAttacco goes on and he passes through incastrataOn, incastrata and incastrataOff before he
 * is free again. Killing him while he is stuck breaks that wall and all that is tagged with its
 * key.
 */
#include "figures/figuresFixture.h"
#include "figures/zombie/smallKinds.h"

namespace mirefall {
namespace {

class WallTrapTest : public FiguresFixture {
public:
    static Entity& addKeyed(std::string key, Vec2 offset) {
        Entity& thing = addThing(offset, 100, 20);
        // The key is copied here before the next line moves it into the index.
        thing.chiave = key;
        level().oggettiByChiave[std::move(key)] = &thing;
        return thing;
    }
    /// Five walls in a row across the top, with a neighbour at each end.
    void buildArena() {
        // Wall n stands at x = -400 + 200n and is walls[n - 1], so walls[2] is "muro3" at 200.
        for (int n = 1; n <= 5; ++n) walls.push_back(&addKeyed(concat("muro", n), {-400.0 + 200 * n, -150}));
        addKeyed("muroL", {-600, -150});
        addKeyed("muroR", {600, -150});
    }
    Zombie& addBoss(Vec2 offset) {
        Zombie& boss = personaggi::creaZombie_maulke(level().mainFrame);
        level().zombies.push_back(&boss);
        place(boss, offset);
        return boss;
    }

    std::vector<Entity*> walls;
};

TEST_F(WallTrapTest, IsHurtOnlyWhileStuckInAWall) {
    buildArena();
    Zombie& boss = addBoss({300, 0});
    boss.colpisci({.forza = 3});
    EXPECT_EQ(boss.vita, 5);
    EXPECT_TRUE(boss.isPlaying("attack"));

    // Far from every wall an attack changes nothing; under the third it sticks there.
    boss.onColpisci();
    EXPECT_FALSE(boss.cicloAttacco);
    // Still in reach at 30 to the side and 140 below; a later test shows that 35 to the side or
    // 150 below is too far.
    boss.setPosition(walls[2]->position() + Vec2{-30, 140});
    boss.onColpisci();
    EXPECT_TRUE(boss.cicloAttacco);
    EXPECT_TRUE(boss.isPlaying("incastrataOn"));
    ASSERT_TRUE(within(1s, [&] { return boss.isPlaying("incastrata"); }));
    boss.colpisci({.forza = 1, .noCheck = true});
    EXPECT_EQ(boss.vita, 4);

    // Five seconds on he pulls free, and a second later no blow hurts again.
    wait(5s);
    EXPECT_TRUE(boss.isPlaying("incastrataOff"));
    wait(1100ms);
    EXPECT_FALSE(boss.cicloAttacco);
    boss.colpisci({.forza = 1});
    EXPECT_EQ(boss.vita, 4);
}

TEST_F(WallTrapTest, KnockedDownAsHeRamsTheWallHeStillPullsFreeInTime) {
    buildArena();
    Zombie& boss = addBoss({300, 0});
    boss.setPosition(walls[1]->position() + Vec2{0, 100});
    // The blows that follow knock him down while he is still ramming the wall. That must not cut
    // off the step into incastrata, or he would stay stuck for good.
    boss.onColpisci();
    while (!boss.isKnockedDown) boss.colpisci({.forza = 1, .byAmico = true});
    ASSERT_TRUE(within(2s, [&] { return boss.isPlaying("incastrata"); }));
    // Leaves room for five seconds stuck and one more to pull free.
    EXPECT_TRUE(within(7s, [&] { return !boss.cicloAttacco; }));
}

TEST_F(WallTrapTest, BelowAWallByMoreThanItsReachHeDoesNotStick) {
    buildArena();
    Zombie& boss = addBoss({300, 0});
    boss.setPosition(walls[0]->position() + Vec2{35, 0});
    boss.onColpisci();
    boss.setPosition(walls[0]->position() + Vec2{0, 150});
    boss.onColpisci();
    // One check serves both spots, as sticking at either would have set the flag.
    EXPECT_FALSE(boss.cicloAttacco);
    boss.setPosition(walls[0]->position() + Vec2{0, -400});
    boss.onColpisci();
    EXPECT_TRUE(boss.cicloAttacco) << "standing above a wall always passes";
}

TEST_F(WallTrapTest, KilledInAWallHeBringsItDownWithWhatHangsOnIt) {
    buildArena();
    Entity& picture = addThing({200, -160});
    // It belongs to the fourth wall by its tag alone: it hangs at x = 200, while that wall is at
    // 400.
    picture.tag = "muro4";
    bool spoke = false;
    addKeyed("dialogo", {0, 200}).eseguiAzione = [&] { spoke = true; };
    Zombie& boss = addBoss({300, 0});
    boss.setPosition(walls[3]->position() + Vec2{0, 100});
    boss.onColpisci();
    ASSERT_TRUE(within(1s, [&] { return boss.isPlaying("incastrata"); }));
    // Five blows of one use up his five lives.
    for (int i = 0; i < 5; ++i) boss.colpisci({.forza = 1, .noCheck = true});

    ASSERT_TRUE(boss.morto);
    // The end pieces are moved to both sides of the fallen wall, one wall spacing of 200 away.
    EXPECT_EQ(level().getOggetto("muroL")->x(), walls[3]->x() - 200);
    EXPECT_EQ(level().getOggetto("muroR")->x(), walls[3]->x() + 200);
    EXPECT_TRUE(walls[3]->isRotto);
    EXPECT_TRUE(picture.isRotto);
    EXPECT_FALSE(walls[2]->isRotto);
    step(2);
    EXPECT_FALSE(walls[3]->node()->isVisible);
    EXPECT_FALSE(picture.node()->isVisible);
    EXPECT_FALSE(spoke);
    // The dialogue starts only after a delay, not with the death two frames ago.
    wait(1s);
    EXPECT_TRUE(spoke);
}

TEST_F(WallTrapTest, WithoutHisWallsHeLogsItAndStaysPut) {
    Zombie& boss = addBoss({100, 0});
    boss.isAttivo = boss.vistoCh = true;
    const Vec2 start = boss.position();
    wait(3s);
    // He switches himself off when his walls are missing, although the test had activated him.
    EXPECT_FALSE(boss.isAttivo);
    EXPECT_EQ(boss.position(), start);
    EXPECT_TRUE(logged("needs an object \"muro1\""));
}

}  // namespace
}  // namespace mirefall
