#include "base/save/gameProgress.h"
#include "figures/boosts/boostEffects.h"
#include "figures/boosts/risorse.h"
#include "figures/figuresFixture.h"

namespace mirefall {
namespace {

class BoostsTest : public FiguresFixture {
public:
    /// Runs a friend's effect as the level's clock would, with a record that stays on until `end`.
    boosts::Distruttore start(std::string_view amico) {
        auto record = std::make_shared<Boost>(Boost{.tipo = std::string(amico)});
        level().boost.emplace(record->tipo, record);
        return boosts::makerOf(amico)(hero().node()->parent(), record);
    }
    static void end(std::string_view amico, const boosts::Distruttore& distruggi) {
        const auto found = level().boost.find(amico);
        found->second->on = false;
        level().boost.erase(found);
        distruggi();
    }
};

TEST_F(BoostsTest, AshoksDoubleHealthEndsAtTheOldMaximum) {
    struct Case {
        double lifeAtEnd, lifeAfter;
    };
    for (const Case& c : {Case{7, 5}, Case{3, 3}}) {
        SCOPED_TRACE(c.lifeAtEnd);
        hero().vita = hero().vitaMax = 5;
        const boosts::Distruttore distruggi = start("Ashok");
        EXPECT_EQ(hero().vitaMax, 10);
        EXPECT_EQ(hero().vita, 10);
        hero().vita = c.lifeAtEnd;
        end("Ashok", distruggi);
        EXPECT_EQ(hero().vitaMax, 5);
        EXPECT_EQ(hero().vita, c.lifeAfter);
    }
}

TEST_F(BoostsTest, TheStinkAndTheShieldHoldOnlyWhileTheyRun) {
    const boosts::Distruttore stink = start("Raroruza"), shield = start("Damon");
    step(2);
    EXPECT_TRUE(hero().invisibile);
    EXPECT_TRUE(hero().scudo);
    end("Raroruza", stink);
    end("Damon", shield);
    EXPECT_FALSE(hero().invisibile);
    EXPECT_FALSE(hero().scudo);
}

TEST_F(BoostsTest, TheMusicBoxShocksEachZombieOnlyOnItsFirstBite) {
    Zombie& near = addIdler({150, 0});
    // Out of reach behind a wall, and so never drawn from afar by a lure point.
    addWall({0, -200}, 900, 20);
    Zombie& far = addIdler({0, -500});
    start("Larsen");
    EXPECT_TRUE(near.isAttivo);
    EXPECT_FALSE(far.isAttivo);
    EXPECT_TRUE(far.ignoraAttraePt);

    Entity& box = *level().attraenti.back();
    ASSERT_EQ(box.id, "stereo");
    int shocks = 0;
    TestZombie& biter = addZombie({0, 300});
    biter.colpisci = [&shocks](const Hit& hit) { shocks += hit.forza == 100; };
    box.colpito(&biter);
    box.colpito(&biter);
    EXPECT_EQ(shocks, 1);
}

TEST_F(BoostsTest, TheLastRobotBittenSendsItsBiterToSleep) {
    const boosts::Distruttore robots = start("Zevoz");
    ASSERT_EQ(level().attraenti.size(), 9);
    TestZombie& biter = addZombie({0, 300});
    biter.isAttivo = true;
    const std::vector<Entity*> all = level().attraenti;
    for (std::size_t i = 0; i + 1 < all.size(); ++i) all[i]->colpito(&biter);
    EXPECT_TRUE(biter.isAttivo);
    all.back()->colpito(&biter);
    EXPECT_FALSE(biter.isAttivo);
    EXPECT_TRUE(all.back()->morto);
}

TEST_F(BoostsTest, RobotsPassThroughTheHeroAndBounceOffWalls) {
    start("Zevoz");
    step(2);
    for (Entity* robot : level().attraenti) EXPECT_NE(robot->body().linearVelocity(), Vec2{});
    step(600);
    // None has been stopped by him, and none has gone through the level's edge.
    for (Entity* robot : level().attraenti) EXPECT_TRUE(inSceneLimits(robot->position()));
}

class PanelTest : public BoostsTest {
public:
    PanelTest() {
        // Chapter 2 has begun: Zevoz and Raroruza are met, the others not yet.
        gameProgress::progress().lvls.resize(2);
        gameProgress::progress().res = {25, 3, 10, 0, 0, 0};
        level().eseguiBoost = [this](std::string_view amico) {
            started.emplace_back(amico);
            level().boost.emplace(std::string(amico), std::make_shared<Boost>());
        };
    }
    /// The slot of the friend at that place in the friends' order, once the panel has grown in.
    static Vec2 slot(int pos, int slots) {
        return {screen::maxX - 100, screen::minY + 200 + 64 * pos - 32 * slots + 48 - 10};
    }
    std::vector<std::string> started;
};

TEST_F(PanelTest, BuysABoostWithTenTokensAndNotOneThatRuns) {
    risorse::apri();
    step(20);
    tap(slot(0, 2));
    step(20);
    EXPECT_EQ(started, std::vector<std::string>{"Zevoz"});
    EXPECT_EQ(gameProgress::progress().res[0], 15);
    EXPECT_FALSE(risorse::isOpen());

    // Still ten tokens, but his boost runs: the press only tells what he does. Raroruza has too few.
    risorse::apri();
    step(20);
    tap(slot(0, 2));
    tap(slot(1, 2));
    step(20);
    EXPECT_EQ(started.size(), 1);
    EXPECT_TRUE(risorse::isOpen());
    EXPECT_EQ(gameProgress::progress().res[0], 15);

    risorse::free();
    risorse::free();
    risorse::free2();
    EXPECT_FALSE(risorse::isOpen());
}

TEST_F(PanelTest, HasNoSlotForAFriendNotYetMet) {
    // Larsen has ten tokens but is met only later in the story: his place stays empty.
    risorse::apri();
    step(20);
    tap(slot(2, 2));
    step(20);
    EXPECT_TRUE(started.empty());
}

}  // namespace
}  // namespace mirefall
