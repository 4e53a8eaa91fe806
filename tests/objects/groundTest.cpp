// Floor pieces, paper, lasers, fire and water.
#include "objectFixture.h"
#include "objects/ground/paper.h"

namespace mirefall {
namespace {

class GroundTest : public ObjectFixture {
public:
    // These tests depend on contact with the hero, so he needs his body before any of them starts.
    GroundTest() { creaBodyCh(hero()); }

    // Looks for a body in a tiny box at an offset from the screen centre, so probes a few units
    // apart can locate an edge.
    static bool isSolidAt(Vec2 offset) {
        return !physics::queryRegion(Bounds::around(screen::center + offset, 0.5, 0.5)).empty();
    }
    static int flames() {
        return std::ranges::count_if(level().oggetti, [](const Entity* entity) {
            // Checks `exists()` so that a removed flame is not counted, even if the list still
            // holds its pointer.
            return entity->exists() && entity->sprite() && entity->sprite()->fileName == "fiamma.png";
        });
    }
};

TEST_F(GroundTest, TroughWallsTakeTheirWidthFromTheBottom) {
    const std::string area = R"("tipo": "ripetizione", "img": "scenes/pavimenti/cemento", "w": 400, "h": 200,
                                "conca": true, "concaL": true, )";
    // Half of 400 would put the left edge at -200. With `concaL` it lies between -95 and -85
    // instead, while the right side is still solid at 195. Adding `concaR` brings the right edge
    // in to between 85 and 95.
    build(area + R"("y": 300)");
    build(area + R"("y": 700, "concaR": true)");
    for (const auto& [x, y, isSolid] : {std::tuple{-95, 350, false},
                                        {-85, 350, true},
                                        {195, 350, true},
                                        {-95, 750, false},
                                        {85, 750, true},
                                        {95, 750, false}})
        EXPECT_EQ(isSolidAt({1.0 * x, 1.0 * y}), isSolid) << x << ", " << y;
}

TEST_F(GroundTest, OnlyAOneFillsACellOfAHole) {
    const std::size_t before = level().oggetti.size();
    // Cells are 80 apart, counted from the object's own position. The ones at column 0 and column
    // 2 of the first row give 200 and 360 across; the one in the second row gives (360, 280). The
    // 2, 0.5 and -1 must give no block.
    build(R"("tipo": "trincea", "shape": [[1, 2, 1], [0.5, -1, 1]], "x": 200, "y": 200)");
    std::vector<Vec2> blocks;
    // Starts at the old size, so only objects added by this build are looked at, and of those only
    // the walls.
    for (std::size_t i = before; i < level().oggetti.size(); ++i)
        if (level().oggetti[i]->isMuro) blocks.push_back(level().oggetti[i]->position() - screen::center);
    EXPECT_THAT(blocks, testing::UnorderedElementsAre(Vec2{200, 200}, Vec2{360, 200}, Vec2{360, 280}));
}

TEST_F(GroundTest, PaperFluttersForAWalkerButNotForOneWhoStands) {
    Ostacolo& sheet =
        build(R"("tipo": "foglio", "img": "scenes/pavimenti/foglio1", "svolazza": true, "y": 0)");
    step(5);
    EXPECT_FALSE(sheet.svolazzando);

    // The walking animation is started before the hero is moved, since a standing hero must not
    // stir the paper.
    hero().play("walk");
    standAt({100, 0});
    step(5);
    EXPECT_TRUE(sheet.svolazzando);
    wait(1s);
    EXPECT_FALSE(sheet.svolazzando);
    // The sheet was built at the screen centre, so any other position shows that it was carried
    // off.
    EXPECT_NE(sheet.position(), screen::center);
    EXPECT_TRUE(sheet.body().isSensor());
}

TEST_F(GroundTest, APaperBurstStopsWhenTheLevelIsFull) {
    const std::size_t before = level().oggetti.size();
    ostacoli::generaFogli(hero(), 3, 1);
    EXPECT_EQ(level().oggetti.size(), before + 9);
    wait(2s);
    EXPECT_FALSE(static_cast<Ostacolo*>(level().oggetti.back())->svolazzaPaused);

    // Pads the list with pointers to the hero, which reaches the limit without building hundreds
    // of objects. The burst must then add nothing.
    level().oggetti.resize(501, &hero());
    ostacoli::generaFogli(hero(), 1, 1);
    EXPECT_EQ(level().oggetti.size(), 501u);
}

TEST_F(GroundTest, ALaserTripsOnceAndForZombiesOnlyWhenAsked) {
    build(R"("tipo": "laser", "l": 200, "y": 100, "onEnd": "test.note#plain")");
    build(R"("tipo": "laser", "l": 200, "y": 200, "onEnd": "test.note#keen", "rivelaZ": true)");
    // Both zombies stand in the same place relative to their laser, so `rivelaZ` alone explains
    // why only "keen" trips.
    addZombie({60, 94});
    addZombie({60, 194});
    step(5);
    EXPECT_THAT(notes, testing::ElementsAre("keen"));

    // The hero crosses the plain laser twice, leaving it in between, and then the keen one. Only
    // one new note may follow: a laser that has tripped stays quiet.
    for (const double y : {94, 0, 94, 194}) {
        standAt({0, y});
        step(5);
    }
    EXPECT_THAT(notes, testing::ElementsAre("keen", "plain"));
}

TEST_F(GroundTest, FireStopsTheHeroAndLetsZombiesThroughUntilItIsPutOut) {
    Ostacolo& fire = build(R"("tipo": "fuoco", "w": 40, "h": 30, "x": 100, "y": 0)");
    EXPECT_EQ(flames(), 2 * 2 + 2);
    Enemy& zombie = addZombie({100, -60});
    // The velocity is set again before each step, because a collision would otherwise end the walk
    // early. The hero heads right into the fire while the zombie heads down through it.
    const auto walk = [&] {
        for (int frame = 0; frame < 60; ++frame) {
            hero().body().setLinearVelocity(120, 0);
            zombie.body().setLinearVelocity(0, 120);
            step(1);
        }
    };
    walk();
    EXPECT_TRUE(hero().aFuoco && zombie.aFuoco);
    // The fire is 40 wide around x 100, and the hero has to be held back before x 60. The zombie
    // must come out beyond its lower side.
    EXPECT_LT(hero().x(), fire.x() - 40);
    EXPECT_GT(zombie.y(), fire.y() + 30);

    // The hero is put out first, so the last check on `aFuoco` shows whether the second walk set
    // him alight again.
    hero().spegni();
    fire.invoke("spegni");
    walk();
    EXPECT_GT(hero().x(), fire.x());
    EXPECT_FALSE(hero().aFuoco);
    EXPECT_EQ(flames(), 0);
    EXPECT_EQ(fire.suono, "");
}

TEST_F(GroundTest, AWaderSinksAndSplashesUntilHeHasLeftEverySurface) {
    const double height = hero().height();
    // The ford covers 100 to 300 across, and the puddle centred at 320 overlaps its right end. At
    // 290 the hero wades, at 350 only the puddle is left, and at 500 he is clear of both.
    Ostacolo& ford = build(R"("tipo": "acqua", "bassa": true, "w": 200, "h": 200, "x": 200, "y": 0)");
    build(R"("tipo": "pozza", "taglia": 3, "x": 320, "y": 0)");
    wait(200ms);
    const auto walkTo = [this](double x) {
        standAt({x, 0});
        step(3);
    };
    walkTo(290);
    EXPECT_TRUE(hero().inAcqua);
    // Wading lowers the hero by 10. The puddle alone does not, so at 350 his full height is back
    // although he still splashes.
    EXPECT_EQ(hero().height(), height - 10);
    walkTo(350);
    EXPECT_EQ(hero().height(), height);
    EXPECT_TRUE(hero().schizziPozzaOn);
    walkTo(500);
    EXPECT_FALSE(hero().schizziPozzaOn);
    for (int frame = 1; frame <= 20; ++frame) hero().creaCerchio(frame);
    EXPECT_EQ(hero().improntine, 28);

    walkTo(200);
    bool hasSurfaced = false;
    level().onAffiora.push_back([&] { hasSurfaced = true; });
    // The ford dries up while he stands in it. He must surface without taking a step, or he would
    // stay 10 shorter.
    ford.invoke("asciuga");
    step(3);
    EXPECT_TRUE(hasSurfaced);
    EXPECT_EQ(hero().height(), height);
}

TEST_F(GroundTest, DeepWaterBlocksAndACurtainOnlyWhileItIsOn) {
    EXPECT_FALSE(build(R"("tipo": "acqua", "cascata": true, "w": 50, "h": 50, "x": 300)").body().exists());
    build(R"("tipo": "acqua", "flusso": true, "w": 200, "h": 100, "y": 300)");
    // The deep water reaches 100 to the side and down to 350, so (95, 345) lies just inside its
    // corner and (105, 345) just outside.
    EXPECT_TRUE(isSolidAt({95, 345}));
    EXPECT_FALSE(isSolidAt({105, 345}));

    Ostacolo& curtain = build(R"("tipo": "acqua", "splash": true, "w": 50, "h": 50, "x": -300)");
    EXPECT_TRUE(curtain.body().isSensor());
    // The curtain has three states: a sensor when built, solid once switched on, and with its body
    // inactive once switched off.
    curtain.invoke("accendi");
    EXPECT_FALSE(curtain.body().isSensor());
    curtain.invoke("spegni");
    EXPECT_FALSE(curtain.body().isActive());
}

TEST_F(GroundTest, ALivePuddleBitesTheHeroOnceASecondAndKillsAZombie) {
    int bites = 0;
    // Replaces the hero's reaction with a counter, so bites are counted without harming him.
    hero().colpito = [&](Entity*) { ++bites; };
    build(R"("tipo": "pozza", "taglia": 3, "elettrica": true, "x": 200, "y": 0)");
    wait(200ms);
    standAt({180, 0});
    Enemy& zombie = addZombie({230, 0});
    step(3);
    for (int frame = 1; frame <= 100; ++frame) {
        hero().creaCerchio(frame);
        zombie.creaCerchio(frame);
        step(1);
    }
    // A hundred frames of contact give two bites, not one per frame. The zombie ends at 3 - 100 =
    // -97, a single blow; another would leave -197.
    EXPECT_EQ(bites, 2);
    EXPECT_EQ(zombie.vita, 3 - 100);
}

}  // namespace
}  // namespace mirefall
