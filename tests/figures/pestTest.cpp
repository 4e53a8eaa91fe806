/*
 * Follows the pests that jump on the hero's back. A pest hunts through the fixture's frame entry,
 * leaps, and on landing becomes hero().gatto while its node moves under the hero's sprite.
 * Shaking, burning or killing the rider clears that pointer and hands the node back to the main
 * frame. The hero's colpito is replaced by a recorder, so the tests can count bites and see who
 * gave them.
 */
#include "figures/figuresFixture.h"
#include "figures/zombie/smallKinds.h"

namespace mirefall {
namespace {

class PestTest : public FiguresFixture {
public:
    PestTest() {
        // With the recorder in place bites cost no life, so a long ride cannot end the game
        // through them.
        hero().colpito = [this](Entity* attacker) { bites.push_back(attacker); };
    }
    static Zombie& addPest(Vec2 offset, std::string_view tipo = "gatto") {
        auto& pest = static_cast<Zombie&>(*personaggi::creaZombieDiTipo(tipo, level().mainFrame));
        level().zombies.push_back(&pest);
        place(pest, offset);
        pest.isAttivo = pest.vistoCh = true;
        return pest;
    }
    // Stops on the very frame of the landing, which the frame counts in the tests rely on.
    bool rides(const Zombie& pest) {
        return within(10s, [&] { return hero().gatto == &pest && pest.isPlaying("attackAnimation"); });
    }

    std::vector<Entity*> bites;
};

TEST_F(PestTest, LeapsOnAndBitesEveryHundredFramesUntilShakenOff) {
    Zombie& cat = addPest({40, 0});
    ASSERT_TRUE(rides(cat));
    EXPECT_EQ(cat.node()->parent(), hero().sprite());
    EXPECT_TRUE(hero().shakerOn());
    // The ride's first frame is the one on which it lands.
    step(98);
    EXPECT_THAT(bites, testing::SizeIs(0));
    // The landing and the 98 frames make 99, one short of the first bite; 101 more reach frame
    // 200, where the second falls.
    step(101);
    EXPECT_THAT(bites, testing::ElementsAre(&cat, &cat));

    hero().shakera();
    EXPECT_EQ(hero().gatto, nullptr);
    EXPECT_EQ(cat.node()->parent(), level().mainFrame.get());
    EXPECT_TRUE(cat.isPlaying("saltaGiu"));
    EXPECT_LT(cat.body().linearVelocity().x, 0) << "thrown off behind a hero who faces right";
    step(15);
    EXPECT_LT(cat.x(), hero().x() - 50) << "it flies clear of him";
    wait(270ms);
    EXPECT_EQ(cat.body().linearVelocity(), Vec2{});
    EXPECT_TRUE(cat.isAttivo);
    EXPECT_FALSE(cat.attackModeOn);
    EXPECT_TRUE(rides(cat)) << "it comes back for more";
    // The count is still two because a new ride has to last its own hundred frames before it
    // bites.
    EXPECT_THAT(bites, testing::SizeIs(2));
}

TEST_F(PestTest, OnlyOneRidesAndNoneRidesAShieldedHero) {
    hero().scudo = true;
    Zombie& first = addPest({40, 0});
    EXPECT_FALSE(within(5s, [&] { return first.attackModeOn; }));
    hero().scudo = false;
    ASSERT_TRUE(rides(first));

    // It comes from the other side and has five seconds, so only the taken back keeps it off.
    Zombie& second = addPest({-40, 0}, "blatta");
    wait(5s);
    EXPECT_EQ(hero().gatto, &first);
    EXPECT_FALSE(second.attackModeOn);
    EXPECT_EQ(second.node()->parent(), level().mainFrame.get());
}

TEST_F(PestTest, ABurningPestNearbyDoesNotFreeHimFromTheRider) {
    Zombie& rider = addPest({40, 0}, "gatto2");
    ASSERT_TRUE(rides(rider));
    Zombie& other = addPest({300, 0}, "gatto3");
    // Setting a pest on fire may free the hero only if that pest is the one in hero().gatto.
    incendia(other);
    EXPECT_EQ(hero().gatto, &rider);

    incendia(rider);
    EXPECT_EQ(hero().gatto, nullptr);
    EXPECT_TRUE(rider.isPlaying("saltaGiu"));
}

TEST_F(PestTest, DyingOnHisBackFreesHim) {
    Zombie& rider = addPest({40, 0});
    ASSERT_TRUE(rides(rider));
    rider.colpisci({.forza = 1});
    ASSERT_TRUE(rider.morto);
    EXPECT_EQ(hero().gatto, nullptr);
    EXPECT_FALSE(hero().shakerOn());
    EXPECT_EQ(rider.node()->parent(), level().mainFrame.get());
    // Long enough for two bites if the ride had gone on after death.
    step(200);
    EXPECT_THAT(bites, testing::IsEmpty());

    Zombie& next = addPest({-40, 0}, "blatta");
    EXPECT_TRUE(rides(next)) << "the dead one no longer holds his back";
}

TEST_F(PestTest, EveryKindCountsUnderItsBestiaryEntry) {
    const std::pair<const char*, const char*> kinds[] = {{"gatto", "zombie_gatto.png"},
                                                         {"gatto2", "zombie_gatto.png"},
                                                         {"gatto3", "zombie_gatto.png"},
                                                         {"blatta", "zombie_blatta.png"}};
    for (const auto& [tipo, entry] : kinds) {
        const Zombie& pest = addPest({300, 0}, tipo);
        // A kind without a key of its own is counted under its picture's file name, so a variant
        // with another picture needs the key to share the entry.
        EXPECT_EQ(pest.bestiaryKey.empty() ? pest.sprite()->fileName : pest.bestiaryKey, entry) << tipo;
        EXPECT_EQ(pest.suonoAttacco, tipo == std::string_view("blatta") ? "attaccoBlatta" : "attaccoGatto");
    }
}

}  // namespace
}  // namespace mirefall
