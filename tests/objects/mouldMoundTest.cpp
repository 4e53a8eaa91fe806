/*
 * Sets mounds of mould alight, lets their tentacles attack and checks what the level is told.
 * Lighting goes through azioneOutput() with a brand in the hero's hand, while the strikes of the
 * gardener's mounds are started with the "attiva" command. Progress shows in the flags of the
 * mound, in the hero being held, and in the number of branches on the floor.
 */
#include "objectFixture.h"
#include "ui/popups/sceneServices.h"

namespace mirefall {
namespace {

class MouldMound : public ObjectFixture {
public:
    static Ostacolo& mound(double x) {
        return build(R"("tipo": "arredo", "img": "scenes/arredi/muffa1", "isMuffaKiller": true, "x": )" +
                     std::to_string(x));
    }
    /// The hero holds a burning brand, and lights the mound from the action button.
    static void lightWithBrand(Ostacolo& heap) {
        // Each call makes a new brand, so a second lighting does not depend on what became of the
        // first.
        TestWeapon& brand = level().make<TestWeapon>(screen::center);
        brand.isTizzone = true;
        hero().arma = &brand;
        heap.azioneOutput();
    }
};

TEST_F(MouldMound, TheLastToBurnMeetsTheKillObjectiveOnce) {
    int met = 0;
    level().allKilled = [&met] { ++met; };
    Ostacolo &first = mound(-300), &last = mound(300);
    lightWithBrand(first);
    wait(100ms);
    EXPECT_EQ(met, 0);
    EXPECT_TRUE(first.isRotto && !first.colpibile);

    lightWithBrand(last);
    // The second lighting of a burning mound must change nothing, or the objective would be met
    // twice.
    lightWithBrand(last);
    wait(100ms);
    EXPECT_EQ(met, 1);
    wait(11s);
    EXPECT_FALSE(last.node()->isVisible);
}

TEST_F(MouldMound, AskingWithoutFireOnlyShowsThatItBurns) {
    Ostacolo& heap = mound(300);
    heap.azioneOutput();
    wait(100ms);
    EXPECT_FALSE(heap.isRotto);
    EXPECT_TRUE(heap.colpibile);
}

TEST_F(MouldMound, TentaclesGripAHeroCloseByAndRestFiveSecondsBetweenAttacks) {
    mound(0);
    ASSERT_TRUE(stepUntil([] { return hero().immobilizzato; }, 240));
    hero().rimobilizza();
    // Half of the five seconds of rest, so a hero who has been freed must still be free.
    wait(2500ms);
    EXPECT_FALSE(hero().immobilizzato) << "it rests after an attack";
    EXPECT_TRUE(stepUntil([] { return hero().immobilizzato; }, 360));
}

TEST_F(MouldMound, AGardenerLevelWithoutItsSkullSaysSoOnce) {
    // The fist is there and the skull is not, so the message can only be about the skull.
    Entity& fist = addThing({500, 500});
    fist.chiave = "pugno";
    level().oggettiByChiave[fist.chiave] = &fist;
    for (const double x : {40.0, -300.0}) {
        Ostacolo& heap = build(R"("tipo": "arredo", "img": "scenes/arredi/muffa1", "isMuffaKiller": true,
                                  "contieneMaulke": true, "x": )" +
                               std::to_string(x));
        heap.invoke("attiva");
    }
    EXPECT_TRUE(logged("\"teschio\""));
    // Two mounds miss the same object, yet only one line may mention the mould.
    EXPECT_EQ(
        std::ranges::count_if(lines, [](const std::string& line) { return line.find("mould") != line.npos; }),
        1);
}

TEST_F(MouldMound, AStrikeThatFindsPlayFrozenLeavesItsChainAndTheNextGrowsInFull) {
    for (const char* key : {"pugno", "teschio"}) {
        Entity& striker = addThing({500, 500});
        striker.chiave = key;
        level().oggettiByChiave[striker.chiave] = &striker;
    }
    // Far to the hero's left, so that a chain runs its full 30 branches without reaching him.
    Ostacolo& heap = build(R"("tipo": "arredo", "img": "scenes/arredi/muffa1", "isMuffaKiller": true,
                              "contieneMaulke": true, "x": -1000)");
    const auto& floor = level().gruppoOmbre;
    // The floor may already hold shadows, so chains are counted from this number: 30 branches for
    // the first, 60 with the second.
    const int bare = floor->numChildren();
    heap.invoke("attiva");
    // Freezes as soon as the first branch shows, which puts the pause in the middle of a strike.
    ASSERT_TRUE(stepUntil([&] { return floor->numChildren() > bare; }, 120));
    congela();
    wait(3s);
    scongela();
    EXPECT_EQ(floor->numChildren(), bare + 30) << "the frozen strike left its chain on the floor";
    EXPECT_TRUE(stepUntil([&] { return floor->numChildren() >= bare + 60; }, 600))
        << "the next chain grows in full beside it";
}

}  // namespace
}  // namespace mirefall
