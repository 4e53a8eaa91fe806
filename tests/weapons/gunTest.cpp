/*
 * Fires the guns in a test level and checks cartridges, hits, fires and what is saved, then how
 * guns are cycled and ammunition is handed out. Activating a gun puts it in the hero's hands, so
 * that comes before a shot. What a shot did is read from the zombies' life, the `armiUsate` counts
 * and the burning things on the level.
 */
#include "base/save/gameProgress.h"
#include "support/levelFixture.h"
#include "weapons/armeria.h"

namespace mirefall {
namespace {

using gameProgress::progress;

class GunTest : public LevelFixture {
protected:
    static TestZombie& addTarget(Vec2 offset, double life = 100) {
        TestZombie& zombie = addZombie(offset);
        zombie.vita = life;
        return zombie;
    }

    // sparaFucile takes no target but reads the one the level holds, so `illumina` has to be set
    // first.
    static void fireAt(Target target) {
        level().illumina = target;
        hero().sparaFucile();
    }

    // Counts just the burning spots left by shots: a burning zombie has another id and is not
    // included.
    static int burningPoints() {
        return std::ranges::count_if(level().oggetti,
                                     [](Entity* e) { return e->id == "botto" && e->aFuoco; });
    }
};

struct Expected {
    const char* gun;
    // The two can differ: "lanciagranate" spends one cartridge and scores two hits, while "mitra"
    // spends ten and scores ten.
    int cartridges, hits;
    double blast;  ///< What the target loses beside the hits.
    bool burnsZombie, burnsGround;
};

class EachGun : public GunTest, public testing::WithParamInterface<Expected> {};

TEST_P(EachGun, HitsAZombieAndMissesOnTheFloor) {
    const Expected& expected = GetParam();
    progress().pot[expected.gun] = 1;
    const Fucile& gun = *armeria::attiva(expected.gun);
    TestZombie& zombie = addTarget({120, 50});
    double damage = 0;
    // Replaces the zombie's own reaction, so blows are added up instead of wounding it. Blows
    // weaker than 1 are left out of the sum.
    zombie.colpisci = [&damage](const Hit& hit) { damage += hit.forza >= 1 ? hit.forza : 0; };
    fireAt(zombie);
    wait(400ms);
    EXPECT_EQ(zombie.aFuoco, expected.burnsZombie);
    // A count compared with a bool: true asks for exactly one burning spot, false for none.
    EXPECT_EQ(burningPoints(), gun.spec.tipoArma == "protonico");
    EXPECT_TRUE(zombie.isAttivo);
    // Filled up again so that a burning zombie lives through the next three seconds, in which a
    // burst also comes to its end.
    zombie.vita = 100;
    wait(3s);
    EXPECT_EQ(level().armiUsate[expected.gun], expected.hits);
    // Guns that set something alight are left out, as burning adds damage that does not follow
    // from the number of hits.
    if (!expected.burnsZombie && !expected.burnsGround) {
        EXPECT_EQ(damage, 2 * gun.spec.forza * expected.hits + expected.blast);
    }
    EXPECT_EQ(gun.ammo(), gun.spec.capienza - expected.cartridges);
    EXPECT_EQ(progress().armi[expected.gun], gun.ammo());

    // With the zombie gone the second shot can hit nothing but the floor, so the number of hits
    // must stay as it was.
    zombie.remove();
    fireAt(screen::center + Vec2{-150, 0});
    wait(400ms);
    EXPECT_EQ(burningPoints(), expected.burnsGround);
    EXPECT_EQ(level().armiUsate[expected.gun], expected.hits);
    wait(3s);
    EXPECT_EQ(burningPoints(), 0);
    // A shot at the floor costs one cartridge whatever the gun: "mitra" has spent 10 + 1 = 11 by
    // now, not 20.
    EXPECT_EQ(gun.ammo(), gun.spec.capienza - expected.cartridges - 1);
}

const Expected kExpected[] = {
    {"pistola", 1, 1, 0, false, false},    {"sparapatate", 1, 1, 0, false, false},
    {"magnum", 1, 1, 0, false, false},     {"fucile", 1, 1, 0, false, false},
    {"mitra", 10, 10, 0, false, false},    {"lanciagranate", 1, 2, 3, false, false},
    {"lanciafiamme", 1, 1, 0, true, true}, {"laser", 1, 1, 0, true, true},
    {"protonico", 1, 1, 0, false, true},
};
// The gun's name becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Guns, EachGun, testing::ValuesIn(kExpected),
                         [](const auto& info) { return std::string(info.param.gun); });

TEST_F(GunTest, ABurstMovesOnToANeighbourAndOutlastsTheLastCartridge) {
    Fucile& gun = *armeria::attiva("mitra");
    // One cartridge is enough to start a burst, and the burst still fires its ten rounds.
    gun.setAmmo(1);
    // Three rounds finish the first zombie and the other seven go to the nearest one, 40 away,
    // leaving 100 - 7 = 93. The one 80 away is not touched.
    TestZombie &first = addTarget({60, 0}, 3), &far = addTarget({60, 80}), &near = addTarget({100, 0});
    fireAt(first);
    wait(1500ms);
    EXPECT_EQ(*first.vita, 0);
    EXPECT_EQ(*near.vita, 93);
    EXPECT_EQ(*far.vita, 100);
    EXPECT_EQ(gun.ammo(), 0);

    // A new burst does need a cartridge: with none left, nothing more is fired.
    fireAt(near);
    wait(500ms);
    EXPECT_EQ(*near.vita, 93);
}

TEST_F(GunTest, ASilencedShotWakesNobodyAndAPushingHeroCannotFire) {
    progress().silenziatoreOn = true;
    const Fucile& gun = *armeria::attiva("pistola");
    const TestZombie& sleeper = addTarget({-100, 0});
    fireAt(screen::center + Vec2{100, 0});
    // A hero who is pushing something cannot fire, so just the first of the two shots costs a
    // cartridge.
    hero().spingendo = &addThing({20, 0});
    fireAt(screen::center + Vec2{100, 0});
    wait(500ms);
    EXPECT_FALSE(sleeper.isAttivo);
    EXPECT_EQ(gun.ammo(), 13);
}

TEST_F(GunTest, TapsOnThePanelCycleThroughTheGunsAndSaveTheChoice) {
    armeria::attiva("laser");
    // Activating a gun without the second argument leaves the saved choice alone.
    EXPECT_EQ(gameProgress::settings().armaCorrente, "");
    // "mitra" is taken twice but has one place in the cycle, which follows the order of activation
    // and returns to "laser" after the last gun.
    for (const char* key : {"pistola", "mitra", "mitra"}) armeria::attiva(key, true);
    EXPECT_EQ(armeria::getArma("mitra")->ammo(), 120);
    for (const char* next : {"laser", "pistola", "mitra"}) {
        wait(1s);
        tap({750, 305});
        EXPECT_EQ(hero().fucile->spec.tipoArma, next);
        EXPECT_EQ(gameProgress::settings().armaCorrente, next);
    }
}

TEST_F(GunTest, ASparePackGoesIntoTheFirstEmptyContainerOrOntoAZombie) {
    Entity &door = addThing({50, 0}), &searched = addThing({80, 0});
    // Neither can take a pack: one is a door and the other has already been opened. The pack
    // therefore waits in `ammoDaCreare`.
    door.isApribile = door.isPorta = searched.isApribile = searched.giaAperto = true;
    armeria::attiva("pistola");
    EXPECT_FALSE(door.ammo || searched.ammo);
    EXPECT_EQ(level().ammoDaCreare.size(), 1u);

    Entity& chest = addThing({110, 0});
    chest.isApribile = true;
    // The new gun's pack goes straight into the chest, while the pistol's goes on waiting, so the
    // list still holds one.
    armeria::attiva("magnum");
    EXPECT_TRUE(chest.ammo);
    EXPECT_EQ(level().ammoDaCreare.size(), 1u);
}

TEST_F(GunTest, AmmunitionIsDrawnByWeightAmongTheOwnedGuns) {
    EXPECT_EQ(armeria::getRandomAmmoTipeMaxAmmo(), nullptr);
    // The third argument makes the guns owned without making them active, and the draw goes by the
    // owned ones.
    for (const char* key : {"pistola", "protonico"}) armeria::attiva(key, false, true);
    EXPECT_TRUE(armeria::activeGuns().empty());
    std::map<std::string_view, int> draws;
    for (int i = 0; i < 3100; ++i) ++draws[armeria::getRandomAmmoTipeMaxAmmo()->tipoArma];
    EXPECT_EQ(draws.size(), 2u);
    // One draw in 31 is expected: 3100 / 31 = 100. The spread is about 10, so a margin of 35
    // rarely fails by chance.
    EXPECT_NEAR(draws["protonico"], 100, 35);
}

}  // namespace
}  // namespace mirefall
