// The pass after each frame keeps its own list of what may be cut off at walls; it must find what a walk of
// every node of the world finds.
#include <algorithm>

#include "support/levelFixture.h"

namespace mirefall {
namespace {

using WallMaskList = LevelFixture;

// The pass and the walk may find the pictures in different orders, so both lists are sorted before
// they are compared.
std::vector<const Node*> sorted(std::vector<const Node*> pictures) {
    std::ranges::sort(pictures);
    return pictures;
}

/// What the pass looked at before it kept a list.
std::vector<const Node*> walkOfTheWorld() {
    std::vector<const Node*> found;
    const Vec2 centre = hero().worldPosition();
    // Only direct children of the main frame are looked at, so a picture inside a nested group is
    // not found.
    for (const Ref<Node>& child : level().mainFrame->children()) {
        Entity* thing = entityOf(child);
        if (thing && isWithin(child->position(), centre, screen::width, screen::height) &&
            wallMasks::takesMask(*thing))
            found.push_back(thing->visual());
    }
    return sorted(found);
}

TestWeapon& addWeapon(Vec2 offset) {
    TestWeapon& weapon = level().make<TestWeapon>(screen::center + offset);
    // The flags and the width are set before creaOggetto, which makes the body from the thing as
    // it then stands.
    weapon.isBloccante = weapon.isDinamico = true;
    weapon.physicalWidth = 10;
    creaOggetto(weapon);
    return weapon;
}

TEST_F(WallMaskList, FindsWhatAWalkOfTheWorldFindsAsThingsComeGoAndChangePictures) {
    // The hero needs a body and a width to be cut off like the others; he is one of the three
    // expected below.
    creaBodyCh(hero());
    hero().physicalWidth = 10;
    TestZombie& near = addZombie({60, 0});
    TestZombie& far = addZombie({1000, 0});
    TestWeapon& weapon = addWeapon({-40, 10});
    addThing({20, 20}).isArma = true;  // No body: never cut off.
    addZombie({-80, 0}).isGatto = true;
    step(1);
    // Guards the comparisons below: two lists that were both empty would agree and prove nothing.
    ASSERT_EQ(walkOfTheWorld().size(), 3u) << "the hero, the near zombie and the weapon";

    const Ref<Group> elsewhere = newGroup(level().mainFrame);
    // Filled in by the first case and used by a later one, hence captured by reference.
    Entity* madeLater = nullptr;
    // The cases run in order on one world, and each starts from what the ones before it left. The
    // weapon must leave the world before it can come back, and the far zombie comes near before
    // its picture is taken over. Moving a row changes what the later ones test.
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"a zombie made during play",
         [&] {
             madeLater = &addZombie({0, 50});
         }},
        {"a thing that its maker makes a zombie",
         [&] {
             Entity& thing = addThing({30, -30});
             thing.isZombie = thing.isBloccante = thing.isDinamico = true;
             creaOggetto(thing);
         }},
        {"the far zombie comes near",
         [&] {
             far.setPosition(screen::center + Vec2{100, 0});
         }},
        {"the near zombie walks away",
         [&] {
             near.setPosition(screen::center + Vec2{-900, 0});
         }},
        {"the weapon is put in another group", [&] { elsewhere->insert(weapon.node()); }},
        {"and back into the world", [&] { level().mainFrame->insert(weapon.node()); }},
        {"the zombie made later gets a new picture",
         [&] { madeLater->setNode(newSmartSprite("zombie_1.png", "stay", level().mainFrame, 400, 200)); }},
        {"a plain thing takes over the far zombie's picture", [&] { addThing({}).setNode(far.node()); }},
        {"the far zombie gets its own picture back", [&] { far.setNode(far.node()); }},
        {"the weapon's picture is removed", [&] { weapon.node()->remove(); }},
        {"the far zombie dies", [&] { far.morto = true; }},
    };
    for (const auto& row : cases) {
        row.change();
        // The pass runs within the step, so lastMasked shows the change only after this.
        step(1);
        EXPECT_EQ(sorted(wallMasks::lastMasked()), walkOfTheWorld()) << row.what;
    }
}

}  // namespace
}  // namespace mirefall
