/*
 * Stages fights with bosses and giants and judges them by what they leave behind: life, flags,
 * positions, counts and log lines. BossesTest supplies the bosses, healer statues and knife count,
 * and the two later fixtures build on it. A scenario typically places its figures, lets frames run
 * with step, wait or within, and then checks. The level is the shared state: statues, things found
 * by key and hooks such as `generaZombie` are put there before the behaviour that needs them is
 * expected.
 */
#include "figures/figuresFixture.h"
#include "figures/zombie/bosses.h"

namespace mirefall {
namespace {

class BossesTest : public FiguresFixture {
public:
    static Enemy& addBoss(std::string_view tipo, Vec2 offset) {
        Enemy* boss = personaggi::creaZombieDiTipo(tipo, level().mainFrame);
        level().zombies.push_back(boss);
        place(*boss, offset);
        return *boss;
    }
    /// A statue that heals the bosses until it is broken.
    static Entity& addHealer() {
        Entity& statue = addThing({0, 300});
        level().guaritori.push_back(&statue);
        return statue;
    }
    // The flag and the count are both set before the level's callback runs, so that it sees the
    // statue as broken. The statue stays listed in `guaritori`.
    static void breakHealer(Entity& statue) {
        statue.isRotto = true;
        ++level().guaritoriRotti;
        level().onGuaritoreRotto();
    }
    // Counts the knives that are in the level at this moment, so a caller compares a count before
    // with one after.
    static int knivesThrown() {
        return static_cast<int>(std::ranges::count_if(level().oggetti, [](const Entity* thing) {
            return thing->id == "coltello" && thing->isProiettile;
        }));
    }
};

TEST_F(BossesTest, PriestIsHurtOnlyOnceEveryHealerIsBroken) {
    Entity& statue = addHealer();
    Enemy& priest = addBoss("ulrico", {300, 0});
    // The blow is twice his life of 50, yet must cost him nothing while the statue stands.
    priest.colpisci({.forza = 100});
    EXPECT_EQ(priest.vita, 50);
    EXPECT_FALSE(priest.morto);

    breakHealer(statue);
    // Four blows take 50 down to 10 and the fifth kills. An earlier blow that had secretly counted
    // would end this sooner.
    for (int hit = 0; hit < 4; ++hit) priest.colpisci({.forza = 10});
    EXPECT_FALSE(priest.morto);
    priest.colpisci({.forza = 10});
    EXPECT_TRUE(priest.morto);
}

// A beam that is spent must not count as a cross: the count would fall below zero and the crosses' sound stop
// while crosses still circle.
TEST_F(BossesTest, OnlyASpentCrossLowersTheCountOfCrosses) {
    // The cast to a reference throws if the factory made another type, so the test fails at once.
    auto& priest = dynamic_cast<Priest&>(addBoss("ulrico", {-50, 40}));
    priest.distratto = true;
    // He needs enough life to survive the crosses, because the beam is only tested after them.
    hero().vita = 50;
    ASSERT_TRUE(within(3s, [&] { return priest.crociAttive() == 0; }));
    const double afterCrosses = *hero().vita;
    EXPECT_LT(afterCrosses, 50);

    // On the line of the beam that leaves him at 45 degrees.
    priest.setPosition(screen::center - Vec2{106, 76});
    // No cross is left when this wait begins, so a further loss of life is taken as the beam's
    // hit. The count must then still be 0, not -1.
    ASSERT_TRUE(within(10s, [&] { return *hero().vita < afterCrosses; }));
    EXPECT_EQ(priest.crociAttive(), 0);
}

TEST_F(BossesTest, PriestsDeathSpendsTheCrossesThatAreLeft) {
    auto& priest = dynamic_cast<Priest&>(addBoss("ulrico", {300, 0}));
    // Gives him four crosses at once, so that his death has something to spend.
    priest.potenzia();
    EXPECT_EQ(priest.crociAttive(), 4);
    priest.colpisci({.forza = 50});
    ASSERT_TRUE(priest.morto);
    EXPECT_EQ(priest.crociAttive(), 0);
    // Nothing is checked after these frames: they only have to run through with the priest dead.
    step(2);
}

TEST_F(BossesTest, HealerShrugsOffBlowsUnlessWeakAfterAMiss) {
    addHealer();
    auto& healer = dynamic_cast<Zombie&>(addBoss("tarnic", {200, 0}));
    healer.colpisci({.forza = 10});
    EXPECT_EQ(healer.vita, 50);
    EXPECT_TRUE(healer.isPlaying("attack3"));

    wait(1100ms);
    healer.onLisciato();
    ASSERT_TRUE(within(5s, [&] { return healer.isPlaying("debole"); }));
    // Healing comes first: 30 goes up to 50, and the blow then leaves 40. Without the healing it
    // would leave 20.
    healer.vita = 30;
    healer.colpisci({.forza = 10});
    EXPECT_EQ(healer.vita, 40) << "a standing healer makes him whole before the blow lands";
}

TEST_F(BossesTest, HealerHealsAtOneLifeAndCallsSpidersOnceHealersAreBroken) {
    Entity& statue = addHealer();
    Enemy& healer = addBoss("tarnic", {250, 0});
    healer.isAttivo = true;
    healer.vita = 1;
    EXPECT_TRUE(within(8s, [&] { return healer.vita == 50; }));

    int broods = 0;
    // Stands in for the level's spawner: it counts the call and returns no zombies, so no spiders
    // join the fight.
    level().generaZombie = [&](const Record& options) {
        EXPECT_EQ(options.text("tipoZ", ""), "ragnino");
        ++broods;
        return std::vector<Enemy*>{};
    };
    breakHealer(statue);
    healer.vita = 1;
    EXPECT_TRUE(within(11s, [&] { return broods == 1; }));
    // With the last statue broken he no longer heals, so his life stays where it was set.
    EXPECT_EQ(healer.vita, 1);
}

TEST_F(BossesTest, KnifeThrowerThrowsOnlyAtMiddleRange) {
    // The gap leads from her to the hero. Distances of 200 and about 344 draw one knife, while
    // about 71 is too near and about 495 too far.
    const struct {
        Vec2 gap;
        int knives;
    } cases[] = {{{200, 0}, 1}, {{200, 280}, 1}, {{50, 50}, 0}, {{350, 350}, 0}};
    for (const auto& each : cases) {
        Enemy& thrower = addBoss("zuduzi", -each.gap);
        thrower.isAttivo = true;
        // She hunts as any zombie does; held in place, the range is the one under test.
        const Vec2 at = thrower.position();
        const FrameEntryId hold = level().addFrameEntry([&thrower, at] { thrower.setPosition(at); });
        // Knives of earlier cases may still be in the level, so only the difference counts.
        const int before = knivesThrown();
        wait(5100ms);
        EXPECT_EQ(knivesThrown() - before, each.knives) << each.gap.x << ", " << each.gap.y;
        // The frame entry holds a reference to her, so it has to go before she is removed.
        level().rimuoviMetodoFrame(hold);
        thrower.muori();
        thrower.remove();
    }
}

TEST_F(BossesTest, KnifesHitBoxTurnsWithItInDegrees) {
    // The height follows 30 * cos(rotation), so -60 degrees gives 15. Taken as radians, 90 would
    // give about -13 instead of 0.
    const struct { double rotation, y; } cases[] = {{0, 30}, {90, 0}, {180, -30}, {-60, 15}};
    for (const auto& each : cases) {
        const Vec2 box = personaggi::knifeBoxOffset(each.rotation);
        EXPECT_EQ(box.x, -5);
        EXPECT_NEAR(box.y, each.y, 1e-9) << each.rotation;
    }
}

}  // namespace
}  // namespace mirefall

namespace mirefall {
namespace {

class GiantsTest : public BossesTest {
public:
    // Giants look up what they need by key, so the thing is entered in the level's map as well as
    // carrying the key itself.
    static Entity& addNamed(std::string chiave, Vec2 offset) {
        Entity& thing = addThing(offset);
        thing.chiave = chiave;
        level().oggettiByChiave[thing.chiave] = &thing;
        return thing;
    }
    // The entry is attached after the giant has been created and placed. `hasDef` is set even when
    // the entry is empty.
    static Enemy& addGiant(std::string_view tipo, Vec2 offset, Record entry = {}) {
        Enemy& giant = addBoss(tipo, offset);
        giant.def = std::move(entry);
        giant.hasDef = true;
        return giant;
    }
    bool logged(std::string_view words) const {
        return std::ranges::any_of(lines,
                                   [&](const std::string& line) { return line.find(words) != line.npos; });
    }
};

// A dead giant used to die again at every hit, each time for experience.
TEST_F(GiantsTest, DeadCrocodileAndWormTakeNoMoreHits) {
    Enemy& crocodile = addGiant("coccodrillo", {300, 200});
    Enemy& worm = addGiant("verme", {-300, -100});
    crocodile.immortale = false;
    // Each blow equals the giant's life, so it lands on exactly 0, the border between alive and
    // dead.
    for (Enemy* giant : {&crocodile, &worm}) giant->colpisci({.forza = *giant->vita});
    wait(100ms);
    ASSERT_TRUE(crocodile.morto && worm.morto) << "a life of exactly 0 is death";
    const int exp = level().exp;

    // Longer than the three seconds in which a living worm ignores hits, so it is death that must
    // stop these blows.
    wait(3500ms);
    for (Enemy* giant : {&crocodile, &worm}) giant->colpisci({.forza = 10});
    EXPECT_EQ(level().exp, exp);
    EXPECT_EQ(crocodile.vita, 0);
}

TEST_F(GiantsTest, WormShrugsOffHitsForThreeSecondsAfterOne) {
    Enemy& worm = addGiant("verme", {-300, -100});
    worm.colpisci({.forza = 10});
    // This hit falls in the pause that the first one opened: the two together take 500 only to
    // 490.
    worm.colpisci({.forza = 10});
    EXPECT_EQ(worm.vita, 490);
    wait(3100ms);
    worm.colpisci({.forza = 10});
    EXPECT_EQ(worm.vita, 480);
}

TEST_F(GiantsTest, HangingWormWarnsBeforeItLungesButNotWhenTheHeroComesBackTooSoon) {
    // In this mode the worm needs a thing with this key, and without it stays idle.
    addNamed("bruciatore", {300, 300});
    Enemy& worm = addGiant("verme", {0, -100}, {{"mode", "azzanna"}});
    step(2);
    const double rest = worm.y();
    // With the two frames before it this makes 150 without a move. After 20 more it must have
    // started down.
    step(148);
    EXPECT_EQ(worm.y(), rest) << "still warning";
    step(20);
    ASSERT_GT(worm.y(), rest);

    // He steps aside for a moment, and is back before it has drawn itself up.
    hero().setPosition(screen::center + Vec2{300, 0});
    step(5);
    const double drawnUp = worm.y();
    ASSERT_GT(drawnUp, rest);
    hero().setPosition(screen::center);
    // Only three frames pass, far fewer than a warning takes. Growth in `y` therefore means that
    // it lunged again without one.
    step(3);
    EXPECT_GT(worm.y(), drawnUp);
}

TEST_F(GiantsTest, DescendingWormSwallowsTheHeroUnlessItHasTakenTheCylinder) {
    Entity& cylinder = addNamed("bomb1", {300, -300});
    Enemy& worm = addGiant("verme", {0, -300}, {{"mode", "scende"}});
    step(2);
    worm.attiva();
    step(2);
    // The cylinder is still far off here. Moving it onto the worm is what sets the flag and hides
    // the cylinder.
    EXPECT_FALSE(worm.prontoAdEsplodere);
    cylinder.setPosition(worm.position());
    step(2);
    ASSERT_TRUE(worm.prontoAdEsplodere);
    EXPECT_FALSE(cylinder.visual()->isVisible);

    // Nothing has set it off yet: it comes down the screen, and swallows him.
    EXPECT_TRUE(within(20s, [] { return level().gameOverDone; }));
    EXPECT_EQ(hero().vita, 0);
}

TEST_F(GiantsTest, ASwallowedCylinderBlowsTheWormUp) {
    Entity& cylinder = addNamed("bomb1", {0, -300});
    Enemy& worm = addGiant("verme", {0, -300}, {{"mode", "scende"}});
    step(2);
    worm.attiva();
    cylinder.setPosition(worm.position());
    step(2);
    ASSERT_TRUE(worm.prontoAdEsplodere);
    worm.uccidi();
    EXPECT_TRUE(worm.morto);
    // Watches for the same 20 seconds in which the worm of the test above swallows him, to show
    // that a dead one does not.
    EXPECT_FALSE(within(20s, [] { return level().gameOverDone; }));
}

TEST_F(GiantsTest, GiantLackingWhatTheLevelMustHoldSaysSoAndStaysIdle) {
    Enemy& worm = addGiant("verme", {0, -100}, {{"mode", "azzanna"}});
    Enemy& crocodile = addGiant("coccodrillo", {300, 250});
    Enemy& child = addBoss("bambinoZuduzi", {-200, 0});
    // No named thing is added in this test, so each giant must log the key it misses and keep its
    // place.
    const Vec2 wormAt = worm.position(), crocodileAt = crocodile.position(), childAt = child.position();
    crocodile.attiva();
    child.invoke("attivaLentamente");
    wait(6s);
    EXPECT_TRUE(logged("\"bruciatore\""));
    EXPECT_TRUE(logged("\"spotCoccodrillo\""));
    EXPECT_TRUE(logged("\"spot"));
    EXPECT_EQ(worm.position(), wormAt);
    EXPECT_EQ(child.position(), childAt);
    EXPECT_EQ(child.fase, 0);
    EXPECT_NEAR(crocodile.x(), crocodileAt.x, 0.01);
    EXPECT_FALSE(level().gameOverDone);
}

TEST_F(GiantsTest, CrocodileWaitsByTheArchUntilTheHeroComesDownAndTakesHimShieldOrNot) {
    const Entity& arch = addNamed("arco", {0, 50});
    addNamed("spotCoccodrillo", {0, 150});
    Enemy& crocodile = addGiant("coccodrillo", {500, 150});
    hero().setPosition(screen::center + Vec2{-300, 0});
    step(2);
    crocodile.attiva();
    // Time enough to come from 500 to the waiting place, 300 to the right of the arch.
    wait(12s);
    EXPECT_NEAR(crocodile.x(), arch.x() + 300, 2);
    EXPECT_FALSE(level().gameOverDone);

    // The shield is on before he comes down, and must not save him.
    hero().scudo = true;
    hero().setPosition(screen::center + Vec2{-300, 100});
    EXPECT_TRUE(within(10s, [] { return level().gameOverDone; }));
    EXPECT_EQ(hero().vita, 0);
    EXPECT_LT(crocodile.x(), arch.x() + 300);
}

TEST_F(GiantsTest, TenthSwarmButterflyAndEveryLaterOneBringThePrize) {
    Entity& prize = addNamed("k2", {300, 300});
    std::vector<Enemy*> swarm;
    for (int i = 0; i < 11; ++i)
        swarm.push_back(&addGiant("falenona", {-300 + 20.0 * i, 200}, {{"mode", "sciame"}}));
    wait(1100ms);
    // Nine deaths are one short of the tenth, so the prize must not have come yet.
    for (int i = 0; i < 9; ++i) swarm[i]->muori();
    EXPECT_FALSE(prize.picked || prize.position() == hero().position());
    swarm[9]->muori();
    EXPECT_EQ(prize.position(), hero().position());
    // Moved away again, or the eleventh death could not be told from the tenth.
    prize.setPosition(screen::center + Vec2{300, 300});
    swarm[10]->muori();
    EXPECT_EQ(prize.position(), hero().position());
}

}  // namespace
}  // namespace mirefall

namespace mirefall {
namespace {

class MouldMonsterTest : public BossesTest {
public:
    /// Wakes it at `offset` from the hero, and holds it there.
    Enemy& awake(Vec2 offset) {
        Enemy& monster = addBoss("bambinoMostro", offset);
        monster.invoke("inizializza");
        EXPECT_TRUE(within(6s, [&] { return monster.isAttivo; }));
        // It is held where it stands on waking. The entry is not removed and keeps a reference, so
        // the monster must exist as long as frames run.
        const Vec2 at = monster.position();
        level().addFrameEntry([&monster, at] { monster.setPosition(at); });
        return monster;
    }
};

TEST_F(MouldMonsterTest, BurrowsOnlyWhenTheHeroGetsFarToItsRightOrBelowIt) {
    Enemy& monster = awake({350, 0});
    bool everBurrowed = false;
    // Looks after every frame, since a burrowing that began and ended in between would be missed
    // by one check at the end.
    for (int frame = 0; frame < 520; ++frame) {
        step(1);
        everBurrowed |= monster.setIsSensor;
    }
    EXPECT_FALSE(everBurrowed) << "350 to its left, he is still in reach";

    // The distance is the same 350 as before but on its other side, so the side alone makes the
    // difference.
    hero().setPosition(monster.position() + Vec2{350, 0});
    EXPECT_TRUE(within(9s, [&] { return monster.setIsSensor; }));
}

TEST_F(MouldMonsterTest, NoBlowKillsItButItsFinaleDoes) {
    Enemy& monster = awake({-200, 0});
    monster.colpisci({.forza = 1000});
    EXPECT_FALSE(monster.morto);
    const int kills = level().kills;
    monster.invoke("uccidi");
    EXPECT_TRUE(monster.morto);
    // Its finale marks it dead without counting as a kill.
    EXPECT_EQ(level().kills, kills);
}

}  // namespace
}  // namespace mirefall
