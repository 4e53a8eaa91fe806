/*
 * Checks where a spawned group enters, how many may come, and which classes are drawn at random.
 * Entries are read from the fixture's recorded list, so order and position can be compared.
 */
#include "objectFixture.h"

namespace mirefall {
namespace {

using GroupSpawner = ObjectFixture;

TEST_F(GroupSpawner, TakesTheFirstFreePointAndStopsAtItsCap) {
    addWall({-200, 0}, 10, 100);
    const std::vector<Enemy*> group = ostacoli::generaZombie({{"max", 3}, {"tipoZ", "blatta"}});
    ASSERT_EQ(group.size(), 3u);
    EXPECT_EQ(zombieEntries[0].offset(), Vec2(400, 0));
    EXPECT_FALSE(zombieEntries[0].flag("classe"));
    EXPECT_TRUE(group[0]->isAttivo);
    // The three already present use up the cap of 3, so nothing is added.
    EXPECT_THAT(ostacoli::generaZombie({{"max", 3}}), testing::IsEmpty());

    ostacoli::generaZombie();
    EXPECT_EQ(zombieEntries.back().offset(), Vec2(0, -400)) << "the first group stands on the right";

    // Added by the test, not the spawner, so the clean-up has to spare it.
    const Enemy& resident = addZombie({0, 100});
    doOnEnd("zombieGenAut.ripulisci");
    EXPECT_TRUE(group[2]->morto);
    EXPECT_FALSE(resident.morto);
}

TEST_F(GroupSpawner, DrawsFromTheClassesMetButNeverTheBrute) {
    level().isSbloccato = [](std::string_view entry) { return entry == "zombie_5" || entry == "zombie_27"; };
    ostacoli::init();
    std::set<int> drawn;
    for (int i = 0; i < 50; ++i) drawn.insert(ostacoli::randomZombieClass({}));
    // Class 1 needs no unlocking, while 27 stays out although unlocked.
    EXPECT_THAT(drawn, testing::ElementsAre(1, 5));
}

}  // namespace
}  // namespace mirefall
