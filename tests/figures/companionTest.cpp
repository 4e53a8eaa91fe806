#include "base/save/gameProgress.h"
#include "figures/companion/amico.h"
#include "figures/figuresFixture.h"

namespace mirefall {
namespace {

class CompanionTest : public FiguresFixture {
public:
    Amico& addFriend(std::string_view sheet, Vec2 offset) {
        Amico& friendly = personaggi::creaAmico(level().mainFrame, sheet);
        place(friendly, offset);
        friendly.attiva();
        return friendly;
    }
    /// A zombie that stands dazed where it is put until a blow rouses it.
    static Zombie& addDazed(Vec2 offset) {
        Zombie& zombie = addIdler(offset);
        zombie.distratto = true;
        return zombie;
    }
};

TEST_F(CompanionTest, AHandToHandFriendRousesItsZombieButTakesNoLife) {
    addFriend("chr_raroruza.png", {200, 0});
    Zombie& zombie = addDazed({230, 0});
    const double life = *zombie.vita;
    ASSERT_TRUE(within(2s, [&zombie] { return zombie.colpendo; }));
    EXPECT_TRUE(zombie.isAttivo);
    step(120);
    EXPECT_EQ(zombie.vita, life);
}

TEST_F(CompanionTest, LeavesBossesAlone) {
    addFriend("chr_ashok.png", {200, 0});
    Zombie& boss = addDazed({230, 0});
    boss.isBoss = true;
    EXPECT_FALSE(within(2s, [&boss] { return boss.colpendo; }));
}

TEST_F(CompanionTest, ArchersShootOnlyAtAHunterThatIsNotTooClose) {
    struct Case {
        double gap;
        bool distratto, isShot;
    };
    for (const Case& c : {Case{30, false, false}, Case{80, true, false}, Case{80, false, true}}) {
        SCOPED_TRACE(c.gap);
        // Rows far enough apart that no friend reaches another row's zombie.
        const double row = -200 + 250 * static_cast<double>(level().zombies.size());
        Amico& nadia = addFriend("chr_nadia.png", {-300, row});
        Zombie& zombie = addHunter({-300 + c.gap, row});
        zombie.distratto = c.distratto;
        // It hunts, but stays where it is put.
        zombie.pauseBody();
        EXPECT_EQ(within(2s, [&zombie] { return zombie.colpendo; }), c.isShot);
        nadia.disattiva();
    }
}

TEST_F(CompanionTest, CatchesUpWithTheHeroOnlyWithTheShopItem) {
    Amico& zevoz = addFriend("chr_zevoz.png", {-700, 0});
    step(60);
    EXPECT_EQ(zevoz.position(), (screen::center + Vec2{-700, 0}));

    level().amiciCombattivi = true;
    ASSERT_TRUE(within(2s, [&zevoz] { return isWithin(zevoz.position(), hero().position(), 250, 250); }));
    // The first place tried is to the hero's left, nudged by its place among his companions.
    EXPECT_EQ(zevoz.x(), hero().x() - 200 - 5);
}

TEST_F(CompanionTest, ASadFaceMarksOnlyItsFriendAndAHappyOneEndsTheFacesOfTheLevel) {
    gameProgress::progress().chats["N_H"] = gameProgress::progress().chats["R_H"] = 1;
    gameProgress::progress().notato = 1;
    hero().vita = 1;
    // Level objects are beyond this fixture: what the friend asks for is kept as it is.
    level().creaOstacolo = [](Record entry) -> Entity* {
        Entity& made = level().make(newRect(level().mainFrame, 0, 0, 10, 10).get());
        made.def = std::move(entry);
        return &made;
    };
    const auto food = [] {
        return std::ranges::count_if(level().oggetti,
                                     [](const Entity* thing) { return thing->def.flag("cibo"); });
    };
    Amico& damon = addFriend("chr_damon.png", {-60, 0});
    EXPECT_FALSE(damon.isHappy());
    ASSERT_TRUE(within(5s, [&damon] { return damon.curato; }));
    EXPECT_EQ(food(), 0);

    Amico& nadia = addFriend("chr_nadia.png", {60, 0});
    EXPECT_TRUE(nadia.isHappy());
    ASSERT_TRUE(within(5s, [&nadia] { return nadia.curato; }));
    EXPECT_EQ(food(), 1);

    Amico& zevoz = addFriend("chr_zevoz.png", {0, 60});
    EXPECT_TRUE(zevoz.isHappy());
    EXPECT_FALSE(within(5s, [&zevoz] { return zevoz.curato; }));
    EXPECT_EQ(food(), 1);
}

}  // namespace
}  // namespace mirefall
