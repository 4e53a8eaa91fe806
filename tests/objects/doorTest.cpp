/*
 * Exercises hinged and glass doors: opening, locking, boarding up and letting zombies through.
 * Doors are built from field text, then pressed or driven directly through `apriChiudi`, and the
 * waits give their movement time to finish. Results are read from the door's own flags, from the
 * recorded `zombieEntries`, `notes` and `spoken` lists, and from the positions of the glass
 * leaves.
 */
#include "objectFixture.h"
#include "world/inventory.h"

namespace mirefall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Doors : public ObjectFixture {
public:
    // The inventory must be initialised before `give` adds to it; the base fixture's constructor
    // has already run by then.
    Doors() { inventory::init(); }
    static Ostacolo& door(const std::string& fields) { return build(R"("tipo": "porta", )" + fields); }
    // The small rectangle stands in for the item's picture; doors are matched against the `item`
    // string, such as "key" or "assi".
    static void give(const char* item) { inventory::add(newRect(level().inventoryGrp, 0, 0, 5, 5), item); }
};

TEST_F(Doors, OpenAndShutByThemselves) {
    Ostacolo& plain = door(R"("seq": "35", "onApri": "test.note#open")");
    EXPECT_FALSE(plain.isOstacolo);
    press(plain);
    wait(600ms);
    EXPECT_TRUE(plain.isAperta && plain.isBodyPaused);
    // Nothing touches the door during this wait, so shutting is the door's own doing.
    wait(2s);
    EXPECT_FALSE(plain.isAperta || plain.isBodyPaused);
    EXPECT_THAT(notes, ElementsAre("open"));
}

TEST_F(Doors, APadlockKeepsItsZombieUntilTheKeyTurns) {
    Ostacolo& locked = door(R"("seq": 1, "reagisci": "key", "bucoZombie": true, "onEnd": "test.note#free")");
    EXPECT_TRUE(level().perShop.portaChiusa);
    press(locked);
    // Even with `passpartu` set, the direct call must not open a padlocked door. The flag is
    // cleared again so that the later success can come only from the key.
    level().passpartu = true;
    locked.apriChiudi(true);
    level().passpartu = false;
    wait(1500ms);
    EXPECT_FALSE(locked.isAperta);
    EXPECT_THAT(zombieEntries, IsEmpty());

    give("key");
    ASSERT_TRUE(press(locked));
    ASSERT_TRUE(stepUntil([&] { return locked.isAperta; }, 200));
    EXPECT_THAT(notes, ElementsAre("free"));
    ASSERT_EQ(zombieEntries.size(), 1u);
    // Once unlocked the door takes no further press, so the key cannot release a second zombie.
    EXPECT_FALSE(press(locked));
    EXPECT_TRUE(stepUntil([] { return level().zombies[0]->isAttivo; }, 240));
}

TEST_F(Doors, AOneWayDoorIsUnbarredFromItsFarSide) {
    Ostacolo& barred = door(R"("seq": 1, "isBloccatoDown": true)");
    press(barred);
    // From the starting side neither a press nor a direct call lifts the bar; from 40 units above,
    // one press does.
    barred.apriChiudi(true);
    wait(600ms);
    EXPECT_FALSE(barred.isAperta);
    standAt({0, -40});
    press(barred);
    wait(600ms);
    EXPECT_TRUE(barred.isAperta);
    EXPECT_THAT(spoken, ElementsAre(618, 619));
}

TEST_F(Doors, BlockedDoorsGiveWayOnlyInSurvival) {
    Ostacolo& blocked = door(R"("seq": 1, "spenta": true)");
    press(blocked);
    EXPECT_FALSE(blocked.isBodyPaused);
    EXPECT_FALSE(press(door(R"("seq": 1, "rotta": true, "x": 20)")));

    level().isSopravvivenza = true;
    // The survival flag is set before these doors are built, because the blocked one must come out
    // with no body from the start.
    EXPECT_FALSE(door(R"("seq": 1, "spenta": true)").body().exists());
    Ostacolo& locked = door(R"("seq": 1, "isBloccato": true, "reagisci": "key", "matriceZombie": 2)");
    locked.apriChiudi(false);
    wait(600ms);
    EXPECT_TRUE(locked.isAperta);
    // `matriceZombie` is 2 here, yet opening the door in survival must send nobody.
    EXPECT_THAT(zombieEntries, IsEmpty());
}

TEST_F(Doors, ASpawnerSendsWavesUntilItIsBoardedUp) {
    Ostacolo& spawner = door(R"("seq": 0, "matriceZombie": 2, "ritmo": 0.1, "onEnd": "test.note#shut")");
    step(10);
    EXPECT_EQ(zombieEntries.size(), 2u);
    // Pressing without boards does not stop the spawner: the count goes from 2 to 4, another wave
    // of two. With "assi" in the inventory the next press ends it, and the count stays at 4 for
    // three seconds.
    press(spawner);
    step(50);
    EXPECT_EQ(zombieEntries.size(), 4u);
    give("assi");
    press(spawner);
    wait(3s);
    EXPECT_EQ(zombieEntries.size(), 4u);
    EXPECT_THAT(notes, ElementsAre("shut"));
    EXPECT_FALSE(press(spawner));
}

TEST_F(Doors, AGlassDoorBlocksOnlyWhileItIsShut) {
    Ostacolo& glass = build(R"("tipo": "portaVetro")");
    glass.invoke("apriChiudi");
    wait(600ms);
    EXPECT_FALSE(glass.body().isActive());
    wait(2s);
    EXPECT_TRUE(glass.body().isActive());
}

TEST_F(Doors, AGlassDoorPressedAgainWhileOpenStaysInItsFrame) {
    Ostacolo& glass = build(R"("tipo": "portaVetro")");
    glass.invoke("apertaTot");
    glass.invoke("apriChiudi");
    wait(300ms);
    // The second call comes while the door is still open. The leaves must rest at -60 and 60, not
    // slide a further 60 outwards, and must still close to 0 afterwards.
    glass.invoke("apriChiudi");
    wait(600ms);
    const auto& leaves = glass.node()->asGroup()->children();
    ASSERT_EQ(leaves.size(), 2u);
    EXPECT_DOUBLE_EQ(leaves.front()->x(), -60);
    EXPECT_DOUBLE_EQ(leaves.back()->x(), 60);
    wait(2s);
    EXPECT_DOUBLE_EQ(leaves.back()->x(), 0);
}

}  // namespace
}  // namespace mirefall
