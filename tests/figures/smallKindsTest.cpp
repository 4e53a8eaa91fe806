/*
 * Covers the zombies that creaZombieDiTipo makes by name and whose behaviour departs from the
 * common one: sleepers, pigeons, spiderlings, spiders, octopuses and the stretcher bearer. Some
 * tests drive them by named actions through invoke, as a level script would, and others set
 * isAttivo and vistoCh and let the frame entry run them. The octopus also depends on an object
 * registered under the key "acqua".
 */
#include "figures/figuresFixture.h"
#include "figures/zombie/smallKinds.h"

namespace mirefall {
namespace {

class SmallKindsTest : public FiguresFixture {
public:
    // Leaves the zombie in the state its kind starts in; a test that wants it to hunt must
    // activate it.
    static Zombie& addKind(std::string_view tipo, Vec2 offset) {
        auto& zombie = static_cast<Zombie&>(*personaggi::creaZombieDiTipo(tipo, level().mainFrame));
        level().zombies.push_back(&zombie);
        place(zombie, offset);
        return zombie;
    }
};

TEST_F(SmallKindsTest, ALyingZombieSleepsUntilWokenOnceAndCrawls) {
    Zombie& zombie = addKind("sdraiato_2", {300, 0});
    EXPECT_TRUE(zombie.isPlaying("dormi"));
    EXPECT_TRUE(zombie.strisciante);
    EXPECT_EQ(zombie.vita, 1);

    zombie.invoke("svegliati");
    EXPECT_TRUE(zombie.isPlaying("sveglia"));
    wait(700ms);
    EXPECT_TRUE(zombie.isPlaying("stay"));
    // The action is gone after its first use, and tryInvoke reports that by returning false.
    EXPECT_FALSE(zombie.tryInvoke("svegliati")) << "it wakes only once";

    bool up = false;
    // No frame passes before the check, so the callback has to run inside play itself.
    zombie.play("alzati", [&] { up = true; });
    EXPECT_TRUE(up) << "it never stood, so it has no getting up to do";
}

TEST_F(SmallKindsTest, APigeonBitesWithoutStoppingToLunge) {
    Zombie& pigeon = addKind("piccione", {20, 0});
    pigeon.isAttivo = pigeon.vistoCh = true;
    ASSERT_TRUE(within(5s, isHeroBitten));
    EXPECT_FALSE(pigeon.isPlaying("attack"));
}

TEST_F(SmallKindsTest, ASpiderlingDiesInItsEggOfAnyBlowButHatchesWithOneLife) {
    Zombie& hit = addKind("ragnino", {300, 0});
    Zombie& woken = addKind("ragnino", {-300, 0});
    // The spiderling hides itself in its egg only once frames have run.
    step(2);
    EXPECT_FALSE(hit.node()->isVisible);
    hit.colpisci({.forza = 0.1});
    EXPECT_TRUE(hit.morto);
    EXPECT_TRUE(hit.node()->isVisible);

    // Hatching sets the life to one whatever it was before, here three.
    woken.vita = 3;
    woken.isAttivo = woken.vistoCh = true;
    step(3);
    EXPECT_EQ(woken.vita, 1);
    EXPECT_TRUE(woken.node()->isVisible);
}

TEST_F(SmallKindsTest, TheSpiderLeapsAtAHeroWithinItsRangeAndNeverAtOneTooClose) {
    Zombie& far = addKind("ragno", {300, 50});
    Zombie& near = addKind("ragno", {-50, -50});
    std::vector<const Zombie*> crouched;
    for (Zombie* spider : {&far, &near}) {
        // Held where it is, so that only its own leaps move it.
        spider->isAttivo = spider->vistoCh = spider->congelato = spider->caricaInfettante = true;
        // Notes who crouches, then plays on the sprite itself to get past this override. The
        // callback must be handed on, or the attack would never go on to its leap.
        spider->overrideAnimation("preparaAttacco", [&crouched, spider](Action onEnd) {
            crouched.push_back(spider);
            spider->sprite()->play("preparaAttacco", std::move(onEnd));
        });
    }
    const std::size_t objects = level().oggetti.size();
    // Halfway from its start at 300; being held, the spider can get there only by leaping.
    ASSERT_TRUE(within(30s, [&] { return far.x() < screen::center.x + 150; }));
    EXPECT_THAT(crouched, testing::Contains(&far));
    EXPECT_THAT(crouched, testing::Not(testing::Contains(&near)));
    wait(3s);
    EXPECT_FALSE(far.cicloAttacco);
    EXPECT_TRUE(far.isAttivo);
    // The sizes are unsigned, so a list that had shrunk would wrap to a huge number and fail here
    // too.
    EXPECT_EQ(level().oggetti.size() - objects, 0u) << "nobody spat from too close";
}

TEST_F(SmallKindsTest, TheSpidersLeapLastsAsLongAsItsFlightToTheCap) {
    // One run covers 14 units, so 700 takes 50. A distance of 3000 would need over 214 and is
    // capped at 200, and zero still gets one run.
    for (const auto [distance, runs] : {std::pair{14.0, 1}, {700.0, 50}, {3000.0, 200}, {0.0, 1}})
        EXPECT_EQ(personaggi::jumpRuns(distance), runs) << distance;
}

TEST_F(SmallKindsTest, AnOctopusDrownedByAScriptLiesUncountedWhileAKilledOneFloatsUp) {
    addThing({0, 300}, 200, 100).chiave = "acqua";
    // The new thing is the last in oggetti; it has to be entered in the index by hand, as setting
    // chiave does not do so.
    level().oggettiByChiave["acqua"] = level().oggetti.back();
    Zombie& drowned = addKind("polpo", {300, 0});
    Zombie& killed = addKind("polpo", {-300, 0});
    drowned.invoke("asfisiato");
    EXPECT_TRUE(drowned.morto && drowned.nonRimuovere);
    EXPECT_EQ(drowned.suono, "polpoMorto");
    EXPECT_TRUE(drowned.isPlaying("asfisia"));
    EXPECT_EQ(level().kills, 0);

    killed.colpisci({.forza = 3});
    EXPECT_TRUE(killed.isPlaying("sottosopra"));
    EXPECT_TRUE(killed.suono.empty());
    EXPECT_EQ(level().kills, 1);
    wait(10s);
    // After ten seconds the drowned body no longer refuses removal.
    EXPECT_FALSE(drowned.nonRimuovere);
}

TEST_F(SmallKindsTest, WithoutItsWaterAnOctopusSaysSoAndStillHunts) {
    Zombie& octopus = addKind("polpo", {300, 0});
    wait(200ms);
    EXPECT_TRUE(logged("an octopus needs an object \"acqua\""));
    EXPECT_FALSE(octopus.morto);

    // Water that comes later is found, and the bubbles start.
    const int before = level().mainFrame->numChildren();
    addThing({300, 0}, 200, 100).chiave = "acqua";
    level().oggettiByChiave["acqua"] = level().oggetti.back();
    wait(200ms);
    // The water itself adds one child, so only a rise of more than one shows bubbles.
    EXPECT_GT(level().mainFrame->numChildren(), before + 1);
}

TEST_F(SmallKindsTest, TheStretcherBearerCannotDieUntilHeHasTurned) {
    Zombie& bearer = addKind("portantino", {300, 0});
    bearer.distratto = true;
    bearer.invoke("trasformando");
    // The same blow kills him further down, so here it is the unfinished turning that keeps him
    // alive.
    bearer.colpisci({.forza = 10});
    EXPECT_FALSE(bearer.morto);

    bearer.invoke("trasforma");
    EXPECT_TRUE(bearer.isPlaying("zombifica"));
    EXPECT_EQ(soundMng::currentMusic(), "zombies");
    wait(4100ms);
    EXPECT_TRUE(bearer.isAttivo);
    EXPECT_FALSE(bearer.distratto);
    bearer.colpisci({.forza = 10});
    EXPECT_TRUE(bearer.morto);
    // His death also ends the music that his turning started.
    EXPECT_EQ(soundMng::currentMusic(), "lv1");
}

}  // namespace
}  // namespace mirefall
