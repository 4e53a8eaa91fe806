/*
 * Sets off trapdoors, sliding blades, stretchers, grates and watching guards, and checks whom they
 * catch and in what state they are left. A test puts a zombie or the hero on the spot and lets
 * game time run, or gives the object a command through `invoke` or `runCommands`. Results show in
 * the victim's `vita`, in whether the trap's body is a sensor, which is walked over, or solid, and
 * in changes to other objects. The waits matter, as they must outlast the slide, fall or turn
 * being checked.
 */
#include "objectFixture.h"

namespace mirefall {
namespace {

using Trap = ObjectFixture;

const std::string kTrapdoor =
    R"("tipo": "arredo", "sprite": "trabocchetto", "trabocchetto": true, "x": 200, "y": 0)";

TEST_F(Trap, ATrapdoorGivesWayUnderAZombieAndThenBlocksWhileOpen) {
    Ostacolo& trapdoor = build(kTrapdoor);
    // Set by hand, because a trapdoor without this flag never springs, as
    // ATrapdoorFarFromTheHeroNeverSprings shows.
    trapdoor.isOggettoVicino = true;
    wait(200ms);
    EXPECT_TRUE(trapdoor.body().isSensor()) << "closed, it is walked over";
    TestZombie& zombie = addZombie({200, 0});
    wait(1300ms);
    // A test zombie starts with a life of 3, and the fall takes 10, leaving -7.
    EXPECT_EQ(zombie.vita, 3 - 10);
    EXPECT_FALSE(trapdoor.body().isSensor()) << "it caught no hero, so the open pit blocks";
    wait(3s);
    // By now the pit has closed and can be walked over again.
    EXPECT_TRUE(trapdoor.body().isSensor());
}

TEST_F(Trap, ATrapdoorThatCatchesTheHeroBitesHimOnceAndStaysOpenToHim) {
    Ostacolo& trapdoor = build(kTrapdoor);
    trapdoor.isOggettoVicino = true;
    // The hero needs a body of his own before the trapdoor can feel him.
    creaBodyCh(hero());
    int bites = 0;
    hero().colpito = [&bites](Entity*) { ++bites; };
    standAt({200, 0});
    wait(1500ms);
    EXPECT_EQ(bites, 1);
    // After a zombie's fall the open pit turns solid; with the hero in it, it has to remain a
    // sensor.
    EXPECT_TRUE(trapdoor.body().isSensor());
}

TEST_F(Trap, AFlyingCreatureAloneOnATrapdoorNeverSpringsIt) {
    Ostacolo& trapdoor = build(kTrapdoor);
    trapdoor.isOggettoVicino = true;
    wait(200ms);
    TestZombie& moth = addZombie({200, 0});
    moth.isVolatile = true;
    wait(1500ms);
    EXPECT_EQ(moth.vita, 3);
    // The moth is still there, so this also shows that a flyer on the trapdoor does not hold it
    // shut for others.
    TestZombie& walker = addZombie({200, 0});
    wait(1500ms);
    EXPECT_EQ(walker.vita, 3 - 10) << "a walker's weight opens it";
}

TEST_F(Trap, ATrapdoorFarFromTheHeroNeverSprings) {
    Ostacolo& trapdoor = build(kTrapdoor);
    trapdoor.isOggettoVicino = false;
    TestZombie& zombie = addZombie({200, 0});
    wait(2s);
    EXPECT_EQ(zombie.vita, 3);
}

TEST_F(Trap, ATrapdoorLetsByWhatFliesOrIsSmall) {
    for (const bool flies : {true, false}) {
        Ostacolo& trapdoor = build(kTrapdoor);
        trapdoor.isOggettoVicino = true;
        TestZombie& zombie = addZombie({200, 0});
        (flies ? zombie.isVolatile : zombie.isPiccolo) = true;
        // Longer than the 1300 ms within which an ordinary zombie falls in the first test.
        wait(2s);
        EXPECT_EQ(zombie.vita, 3) << (flies ? "flying" : "small");
        EXPECT_TRUE(trapdoor.body().isSensor());
        // Both go, so that the second round starts with an empty spot and a fresh trapdoor.
        zombie.remove();
        trapdoor.remove();
    }
}

TEST_F(Trap, ABladeCutsOnlyWhileItSlidesAndSpringsOnce) {
    Ostacolo& blade =
        build(R"("tipo": "arredo", "img": "scenes/arredi/gnomo", "isTrap": true, "x": 100, "y": 0)");
    // The blade slides from 100 to 200, so a zombie at 180 stands in its path.
    TestZombie& zombie = addZombie({180, 0});
    const double start = blade.x();
    // The arguments are the distance and the time in milliseconds, both as text: 100 units to the
    // right in 500 ms, which the wait of 600 ms outlasts.
    blade.invoke("scatta", {{"100", "500"}});
    wait(600ms);
    EXPECT_EQ(blade.x(), start + 100);
    EXPECT_LT(*zombie.vita, 0) << "a zombie in its way takes a blow of 100";
    // If it could spring again, this would carry it back to `start`.
    blade.invoke("scatta", {{"-100", "500"}});
    wait(600ms);
    EXPECT_EQ(blade.x(), start + 100) << "it does not reset";
}

TEST_F(Trap, AStretcherLetsOneZombieGoAtTheHerosFirstTouch) {
    build(R"("tipo": "arredo", "sprite": "barella", "barella": true, "classi": [3], "x": 100, "y": 0)");
    creaBodyCh(hero());
    wait(100ms);
    // Time alone releases nothing while the hero stands 100 away.
    EXPECT_TRUE(zombieEntries.empty());
    standAt({100, 0});
    wait(200ms);
    ASSERT_EQ(zombieEntries.size(), 1u);
    EXPECT_EQ(zombieEntries.front().integer("classe"), 3);
    // The zombie's entry lies 20 below the stretcher, whose y is 0.
    EXPECT_EQ(zombieEntries.front().number("y"), 20);
    EXPECT_TRUE(zombieEntries.front().flag("creaBody")) << "it falls off as a solid zombie";
    Enemy& zombie = *level().zombies.back();
    EXPECT_TRUE(zombie.immortale && zombie.distratto) << "while it falls and gets up";
    // He leaves and comes back, so that a second touch really happens; it must not release another
    // zombie.
    standAt({0, 0});
    wait(100ms);
    standAt({100, 0});
    wait(2100ms);
    EXPECT_EQ(zombieEntries.size(), 1u);
    // The protection from the fall has run out after these two seconds, and the zombie is an
    // ordinary active one.
    EXPECT_FALSE(zombie.immortale || zombie.distratto);
    EXPECT_TRUE(zombie.isAttivo);
}

// Ends in a comma, so whatever is appended must supply at least one more field.
const std::string kGrate =
    R"("tipo": "arredo", "img": "scenes/arredi/cancello", "isGriglia": true, "chiave": "gate",
                               "w": 90, "x": 0, "y": -100, )";

TEST_F(Trap, AGrateRisesAndFallsByEitherLever) {
    Ostacolo& grate = build(kGrate + R"("inerme": false)");
    // The grate makes its own levers and names them after its `chiave`, with `_leva_1` and
    // `_leva_2` added.
    Entity* first = level().getOggetto("gate_leva_1");
    Entity* second = level().getOggetto("gate_leva_2");
    ASSERT_TRUE(first && second);
    // Half of the grate's width of 90, less 30, puts the lever 15 right of its middle.
    EXPECT_EQ(first->x() - grate.x(), 45 - 30);
    EXPECT_EQ(second->y() - first->y(), 40);
    const double home = grate.y();
    runCommands("gate_leva_1.apriChiudi");
    wait(1100ms);
    // Up is towards smaller y, so the raised grate is 126 less than at home.
    EXPECT_EQ(grate.y(), home - 126);
    EXPECT_TRUE(grate.isAperta && first->isAperta);
    // The second lever lowers what the first one raised: both act on the one state of the grate.
    runCommands("gate_leva_2.apriChiudi");
    wait(1100ms);
    EXPECT_EQ(grate.y(), home);
    EXPECT_FALSE(grate.isAperta);

    grate.invoke("apri");
    wait(2100ms);
    // Had each lever raised it in turn, it would stand at home - 252.
    EXPECT_EQ(grate.y(), home - 126) << "raised once for both levers";
    grate.invoke("chiudi");
    wait(1100ms);
    EXPECT_EQ(grate.y(), home);
    // After the direct commands neither lever offers its action any more.
    EXPECT_TRUE(first->azioneDisabilitata && second->azioneDisabilitata);
}

TEST_F(Trap, ASingleLeverStandsFurtherRightAndABrokenGrateNeverMoves) {
    Ostacolo& grate = build(kGrate + R"("levaSingola": 1, "isGrigliaRotta": true)");
    EXPECT_EQ(level().getOggetto("gate_leva_2"), nullptr);
    Entity* lever = level().getOggetto("gate_leva_1");
    ASSERT_TRUE(lever);
    // The usual 15 plus 200 for a single lever, so 215 from the grate's middle.
    EXPECT_EQ(lever->x() - grate.x(), 45 - 30 + 200);
    const double home = grate.y();
    runCommands("gate_leva_1.apriChiudi");
    // As long as a whole grate needs to rise, so standing still is no matter of being early.
    wait(1100ms);
    EXPECT_EQ(grate.y(), home);
}

// Builds a guard beside the hero together with the object keyed `sgamato`. Its `picked` flag tells
// whether the guard has caught the hero, so both must exist before `vigile` is invoked.
class Guard : public ObjectFixture {
protected:
    /// He stands 100 right of the hero, looking left at him unless `facesAway`.
    Ostacolo& watching(const std::string& more = "", bool facesAway = false) {
        Ostacolo& guard =
            build(R"("tipo": "NPC", "sprite": "chr_zevoz", "isBandito": true, "x": 100, "y": 0)" + more);
        alarm = &build(kAlarm);
        wait(200ms);
        // Turned only now, his beam still lies on the hero.
        if (facesAway) guard.node()->xScale = -1;
        guard.invoke("vigile");
        return guard;
    }
    static constexpr const char* kAlarm =
        R"("tipo": "arredo", "img": "scenes/arredi/gnomo", "chiave": "sgamato", "x": 300, "y": 200)";
    // Set by `watching`, and dangling once a test has removed the object, until the next call.
    Entity* alarm = nullptr;
};

TEST_F(Guard, CatchesTheHeroInHisBeamOnlyWhenHeFacesHim) {
    for (const bool facesAway : {true, false}) {
        Ostacolo& guard = watching("", facesAway);
        // Before his first turn, on the first offer test.
        guard.possibileAzione();
        EXPECT_EQ(alarm->picked, !facesAway) << facesAway;
        guard.remove();
        // The next round builds another object with the same key, so the old one must be gone.
        alarm->remove();
    }
}

TEST_F(Guard, AFriendlyGuardNeverCatchesTheHero) {
    Ostacolo& guard = watching(R"(, "amico": true)");
    guard.possibileAzione();
    EXPECT_FALSE(alarm->picked);
    // A friendly guard is listed among `attraenti`, where the watching one in the next test is
    // not.
    EXPECT_TRUE(std::ranges::find(level().attraenti, &guard) != level().attraenti.end());
}

TEST_F(Guard, BittenFromBehindHeTurnsAndThenDies) {
    Ostacolo& guard = watching();
    // He is at 100 and looks left at the hero, so a zombie at 200 is behind him.
    TestZombie& zombie = addZombie({200, 0});
    guard.colpito(&zombie);
    // The bite does not kill at once: he turns first, and dies within the next 300 ms.
    EXPECT_FALSE(guard.morto);
    EXPECT_TRUE(std::ranges::find(level().attraenti, &guard) == level().attraenti.end());
    wait(300ms);
    EXPECT_TRUE(guard.morto && guard.isRotto);
    EXPECT_FALSE(guard.attrae);
    EXPECT_EQ(guard.node()->xScale, -1) << "he turned to face it";
}

}  // namespace
}  // namespace mirefall
