/*
 * Plays a level's step counter against the goblets and plates that raise it. The count is read
 * from `level().piattaforme`, and the end of the puzzle from `notes`, where the counter's `onEnd`
 * command leaves its word. Where a test wants a counter it builds that first, then the objects,
 * and sets them off by contact: a solid zombie put on a goblet, or the hero placed on a plate with
 * a statue in `spingendo`. Goblets catch fire only while `hero().arma` is the burning brand.
 */
#include "media/sound/soundMng.h"
#include "objectFixture.h"

namespace mirefall {
namespace {

class StepPuzzle : public ObjectFixture {
public:
    StepPuzzle() {
        brand.isTizzone = true;
        lights::init();
    }

    static bool isLit(const Ostacolo& goblet) { return goblet.dipendenza != nullptr; }
    /// Something walks into it for a moment.
    void touch(Ostacolo& object) {
        // `position()` includes the screen's centre, while `addZombie` and `standAt` take offsets
        // from it, so the centre is subtracted.
        TestZombie& passer = addZombie(object.position() - screen::center);
        passer.isBloccante = true;
        step(2);
        passer.remove();
        step(2);
    }
    /// The hero steps onto it, pushing `statue` or nothing, and off again.
    void stepOn(Ostacolo& plate, Entity* statue) {
        hero().spingendo = statue;
        standAt(plate.position() - screen::center);
        step(3);
        hero().spingendo = nullptr;
        standAt({0, -300});
        step(3);
    }

    TestWeapon brand{screen::center + Vec2{0, 300}};
};

TEST_F(StepPuzzle, TheCounterRunsItsCommandsAtItsGoalWhateverLightsItAndAGobletAlightFromTheStartCountsNot) {
    build(R"("tipo": "piattaforma_handler", "goal": 3, "onEnd": "test.note#solved")");
    Ostacolo& alight = build(R"("tipo": "calice", "acceso": true, "x": -300)");
    Ostacolo& first = build(R"("tipo": "calice", "x": 150)");
    Ostacolo& second = build(R"("tipo": "calice", "x": 300)");
    Ostacolo& plate = build(R"("tipo": "piattaforma", "x": -150, "y": 150)");
    Ostacolo& statue =
        build(R"("tipo": "arredo", "img": "scenes/arredi/statua", "spostabile": true, "x": 300, "y": 300)");
    hero().arma = &brand;
    wait(200ms);
    EXPECT_TRUE(isLit(alight));
    // The goblet that was built alight has added nothing.
    EXPECT_EQ(level().piattaforme, 0);

    touch(second);
    stepOn(plate, &statue);
    // One for the goblet and one for the plate, still short of the goal of 3, so no command has
    // run yet.
    EXPECT_EQ(level().piattaforme, 2);
    EXPECT_THAT(notes, testing::IsEmpty());
    touch(first);
    EXPECT_THAT(notes, testing::ElementsAre("solved"));
    EXPECT_FALSE(first.azione) << "a lit goblet offers nothing more";
}

TEST_F(StepPuzzle, AGobletTakesFireOnlyFromABrandAndNeverInSurvival) {
    build(R"("tipo": "piattaforma_handler", "goal": 9)");
    Ostacolo& goblet = build(R"("tipo": "calice")");
    touch(goblet);
    EXPECT_FALSE(isLit(goblet));
    hero().arma = &brand;
    touch(goblet);
    EXPECT_TRUE(isLit(goblet));

    level().isSopravvivenza = true;
    Ostacolo& inSurvival = build(R"("tipo": "calice", "x": 200)");
    touch(inSurvival);
    EXPECT_FALSE(isLit(inSurvival));
    // The 1 comes from the first goblet, lit before survival was switched on.
    EXPECT_EQ(level().piattaforme, 1);
}

TEST_F(StepPuzzle, APlateThatWantsOneStatueIgnoresOthersAndAHeroWhoPushesNothing) {
    build(R"("tipo": "piattaforma_handler", "goal": 1, "onEnd": "test.note#solved")");
    Ostacolo& plate = build(R"("tipo": "piattaforma", "chiaveStatua": "bust", "y": 150)");
    // Ends in a comma, so that each statue can append its own key and place.
    const std::string statue =
        R"("tipo": "arredo", "img": "scenes/arredi/statua", "spostabile": true, "y": 300, )";
    Ostacolo& other = build(statue + R"("chiave": "other", "x": -200)");
    Ostacolo& bust = build(statue + R"("chiave": "bust", "x": 200)");

    stepOn(plate, nullptr);
    stepOn(plate, &other);
    // Both visits left the count alone: the first without a statue, the second with one whose
    // `chiave` is not the plate's `chiaveStatua`.
    EXPECT_EQ(level().piattaforme, 0);
    stepOn(plate, &bust);
    EXPECT_THAT(notes, testing::ElementsAre("solved"));
    wait(600ms);
    EXPECT_EQ(bust.position(), plate.position()) << "the statue settles onto the plate";
    EXPECT_FALSE(bust.spostabile && bust.def.flag("spostabile"));
}

TEST_F(StepPuzzle, ACounterWithAGoalThatIsNoNumberIsNamedAndNeverEnds) {
    build(R"("tipo": "piattaforma_handler", "goal": "three", "onEnd": "test.note#solved")");
    EXPECT_TRUE(logged("test: a step counter needs a number for \"goal\""));
    hero().arma = &brand;
    touch(build(R"("tipo": "calice")"));
    // The goblet still counts; only the end is out of reach.
    EXPECT_EQ(level().piattaforme, 1);
    EXPECT_THAT(notes, testing::IsEmpty());
}

TEST_F(StepPuzzle, AGobletLitInALevelWithoutACounterCountsNothing) {
    hero().arma = &brand;
    touch(build(R"("tipo": "calice")"));
    // The count is an optional that stays empty without a counter, which is not the same as a
    // count of 0.
    EXPECT_FALSE(level().piattaforme.has_value());
}

}  // namespace
}  // namespace mirefall
