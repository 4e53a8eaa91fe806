// Bodies, straight lines and the path finder.
#include "support/levelFixture.h"

namespace mirefall {
namespace {

struct PathsTest : LevelFixture {
    /// Runs a search to its end, and gives the frames it took.
    int search(Figure& figure, Target target) {
        int frames = 0;
        // Each turn resumes the routine once and steps the world once, so the count is of resumes
        // and frames alike. The path itself is left in the figure's pathFinded, which callers read
        // afterwards.
        for (Routine routine = pathFinder::find(figure, target); !routine.done(); ++frames) {
            routine.resume();
            step();
        }
        return frames;
    }
};

TEST_F(PathsTest, BodiesSettleAfterBeingPushedClear) {
    const auto add = [](double x, bool Entity::*kind) -> Entity& {
        Entity& thing = addThing({x, 100});
        thing.isBloccante = thing.*kind = true;
        creaOggetto(thing);
        return thing;
    };
    Entity &weapon = add(0, &Entity::isArma), &puddle = add(50, &Entity::isPozza);
    Entity &crate = add(100, &Entity::spostabile), &taken = add(150, &Entity::spostabile);
    EXPECT_FALSE(weapon.body().isSensor() || puddle.body().isSensor());
    wait(150ms);
    EXPECT_TRUE(weapon.body().isSensor() && puddle.body().isSensor());
    EXPECT_EQ(crate.body().type(), BodyType::dynamic);
    // The body goes while its change to kinematic is still to come; settling later must not bring
    // it back.
    taken.rimuoviBody();
    wait(1s);
    EXPECT_EQ(crate.body().type(), BodyType::kinematic);
    EXPECT_FALSE(taken.body().exists());
}

TEST_F(PathsTest, ALongWallBlocksAllAlongItsFootprint) {
    Entity& wall = addThing({0, 100});
    wall.isBloccante = wall.isMuro = true;
    wall.piedi = BodyBox{.halfWidth = 1250, .halfHeight = 10};
    creaOggetto(wall);
    // The footprint reaches 1250 to either side, so 1240 is blocked and 1260 passes ten units
    // beyond its end. The middle values check that the whole length blocks, not just the ends.
    for (const double x : {-1260, -1240, -400, 0, 420, 1240, 1260})
        EXPECT_EQ(meetsObstacle({wall.x() + x, 200}, {wall.x() + x, 400}), std::abs(x) < 1250) << x;
}

TEST_F(PathsTest, DoorsAndCornersBlockALine) {
    Enemy& zombie = addZombie({200, 0});
    Entity& door = addWall({100, 0}, 10, 80);
    door.isMuro = false;
    door.isPorta = true;
    const Reach shut = isAccessibile(hero(), zombie);
    EXPECT_TRUE(!shut && shut.object == &door);
    // With the door named as the last argument the rays go through it, and what they reach is the
    // zombie.
    const Reach aimed = isAccessibile(hero(), zombie, Rays::five, &door);
    EXPECT_TRUE(aimed && aimed.object == &zombie);

    door.attraversabile = true;
    // The post spans 6 to 14 units off the straight line. The single ray along the middle misses
    // it, while the default rays are spread wide enough to catch it.
    addWall({40, 10}, 4, 8);
    EXPECT_TRUE(isAccessibile(hero(), zombie, Rays::one));
    EXPECT_FALSE(isAccessibile(hero(), zombie));
}

TEST_F(PathsTest, ALongWeaponStandsUprightOnlyForAWallAtItsLongEnd) {
    Arma& pole = level().make<TestWeapon>(hero().position());
    addWall({50, 0}, 10, 80);
    // Mirrored, the hero has this wall behind him. A pole that is long in front does not touch it;
    // isLungaBack makes it count.
    hero().node()->xScale = -1;
    pole.isLunga = true;
    EXPECT_FALSE(ruotaSeTocca(pole, hero()));
    pole.isLungaBack = true;
    EXPECT_TRUE(ruotaSeTocca(pole, hero()));
    EXPECT_EQ(pole.node()->rotation, 270);
}

TEST_F(PathsTest, FindsTheWayRoundAWallAndThroughADoorOneCellAFrame) {
    Enemy& zombie = addZombie({120, 0});
    // In y this wall spans -750 to 50 and the next 110 to 1090. The door, 60 high around 80, fills
    // the gap exactly, so the short way leads through it.
    addWall({60, -350}, 20, 800);
    addWall({60, 600}, 20, 980);
    Entity& door = addWall({60, 80}, 20, 60);
    door.isMuro = false;
    door.isOstacolo = door.isPorta = true;
    pathFinder::init();

    const int frames = search(zombie, hero());
    const std::vector<Vec2>& path = zombie.pathFinded;
    // Six cells across, three up to the door and three back make 12 moves, or 13 points with both
    // ends.
    ASSERT_EQ(path.size(), 13u);
    EXPECT_EQ(path.front(), zombie.position());
    EXPECT_EQ(path.back(), hero().position());
    EXPECT_THAT(path, testing::Contains(screen::center + Vec2{60, 60}));
    EXPECT_GT(frames, 13);
}

TEST_F(PathsTest, SearchesEndShortWhenFarHitDroppedOrSlow) {
    Enemy& zombie = addZombie({-600, 0});
    const Vec2 far = zombie.position() + Vec2{1001, 0}, near = zombie.position() + Vec2{100, 0};
    const Entity& block = addWall({0, 400}, 200, 200);
    pathFinder::init();
    // A search that ends before its first frame counts as not found, just like one that leaves no
    // path.
    const auto finds = [&](Vec2 target) { return search(zombie, target) && !zombie.pathFinded.empty(); };

    EXPECT_FALSE(finds(far));
    // Nothing here clears the flag again, yet near is found further down, so searching has to
    // clear it.
    zombie.resettaFinder = true;
    EXPECT_FALSE(finds(near));
    {
        // Leaving the block destroys the routine halfway through. What it had begun must not spoil
        // the next search.
        Routine dropped = pathFinder::find(zombie, near);
        for (int i = 0; i < 3; ++i) dropped.resume();
    }
    EXPECT_TRUE(finds(near));
    EXPECT_FALSE(finds(block.position()));
    zombie.isBoss = true;
    EXPECT_TRUE(finds(far));

    addWall({-300, 200}, 20, 2000);
    // The wall was added after init, so the obstacles have to be learnt again before the search.
    pathFinder::learnObstacles();
    EXPECT_NEAR(search(zombie, hero()), 300, 5);
    EXPECT_TRUE(zombie.pathFinded.empty());
}

TEST_F(PathsTest, AWallThatJustReachesIntoACellBlocksTheWay) {
    // Cells are 20 units on a side from the level's corner; each is blocked by what reaches into the middle
    // 19 units of it.
    level().minX = 0, level().maxX = 800, level().minY = 0, level().maxY = 400;
    Enemy& zombie = addZombie({-200, 0});
    const auto reachesHero = [&] {
        pathFinder::init();
        search(zombie, hero());
        return !zombie.pathFinded.empty() && zombie.pathFinded.back() == hero().position();
    };
    EXPECT_TRUE(reachesHero());
    // If -100 is the middle of a cell, its blocking part ends 9.5 units away. A wall one unit wide
    // at 9.4 spans 8.9 to 9.9, and so reaches in by 0.6.
    for (const double offset : {-9.4, 0.0, 9.4}) {
        Entity& wall = addWall({-100 + offset, 0}, 1, 2000);
        EXPECT_FALSE(reachesHero()) << offset;
        wall.remove();
        step();
    }
}

TEST_F(PathsTest, AShutInFigureGetsAsNearAsItCan) {
    level().minX = 300, level().maxX = 600, level().minY = 160, level().maxY = 240;
    Enemy& zombie = addZombie({180, 40});
    addWall({100, 0}, 10, 400);
    pathFinder::init();
    search(zombie, hero());
    ASSERT_FALSE(zombie.pathFinded.empty());
    // The wall covers the level's full height at 100, so the cell at 120 is the nearest one on the
    // zombie's side.
    EXPECT_EQ(zombie.pathFinded.back(), (screen::center + Vec2{120, 0}));
}

TEST_F(PathsTest, SafePlacesAreClearOfWallsAndOfEachOther) {
    addWall({200, 0}, 20, 400);
    // Both start on the same spot inside the wall, so both must move, and the second must also
    // avoid the first one's new place.
    Enemy &first = addZombie({200, 0}), &second = addZombie({200, 0});
    pathFinder::init();
    pathFinder::riposizionaSafeInit();
    pathFinder::riposizionaSafe(first);
    pathFinder::riposizionaSafe(second);
    EXPECT_GE(std::abs(first.x() - 600), 60);
    EXPECT_GE(std::abs(second.x() - 600), 60);
    EXPECT_FALSE(isWithin(first.position(), second.position(), 40, 40));
}

}  // namespace
}  // namespace mirefall
