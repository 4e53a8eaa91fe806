// The six feast levels: what their timed form needs of them, checked on the levels themselves.
#include "base/util/constants.h"
#include "base/util/helpers.h"
#include "objects/ostacoli.h"
#include "platform/display/screen.h"
#include "playFixture.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr std::string_view kFeasts[] = {"620", "621", "622", "623", "624", "625"};

std::string feastFile(std::string_view number) {
    return concat("content/lib/src/scenes/livelli/eventi/", number, ".json");
}

bool isPlainZombie(const Record& zombie) {
    return zombie.flag("classe") && !zombie.flag("tipo") && !zombie.flag("contiene") &&
           !zombie.flag("distratto");
}

// The fourth star's carrier, the base camp's hiding place and the rule of no choices in a feast all read the
// file before anything is built.
TEST(EventLevels, HoldWhatTheModesTakeFromThem) {
    for (const std::string_view number : kFeasts) {
        const Record schema = Record::parse(files::read(feastFile(number)).value(), std::string(number));
        EXPECT_GE(std::ranges::count_if(schema.list("zombies"), isPlainZombie), 2) << number;
        EXPECT_EQ(schema.record("obbiettivo").text("tipo"), "kill") << number;
        EXPECT_TRUE(schema.record("exitPoint").flag("hide"))
            << number << ": the door shows only once it opens";

        const std::vector<Record> objects = schema.list("ostacoli");
        const Record& last = objects.back();
        EXPECT_TRUE(last.flag("isApribile") && !last.flag("contiene") &&
                    util::isContained(util::contenitoriPapabili, last.text("sprite", "")))
            << number << ": the last object is the base camp's empty container";
        EXPECT_GE(std::ranges::count_if(objects, [](const Record& o) { return o.flag("pignatta"); }), 5)
            << number;
        for (const std::string_view list : {"zombies", "ostacoli", "armi", "muri"})
            for (const Record& entry : schema.list(list))
                EXPECT_FALSE(entry.flag("seScelta") || entry.flag("saltaSe")) << number << " " << list;
    }
}

using EventLevelsInPlay = PlayFixture;

// The hero spends a feast by its pinatas, and the dead must keep finding a way to him there.
TEST_F(EventLevelsInPlay, TheDeadFindRoomToComeFromBesideEveryPinata) {
    for (const std::string_view number : kFeasts) {
        startWith(files::read(feastFile(number)).value());
        ASSERT_TRUE(currentLevel()) << log;
        pilot->execute("until ready");
        std::vector<Entity*> pinatas;
        for (Entity* object : level().oggetti)
            if (object->hasDef && object->def.flag("pignatta")) pinatas.push_back(object);
        ASSERT_FALSE(pinatas.empty()) << number;

        for (const Entity* pinata : pinatas) {
            standAt(pinata->position() - screen::center + Vec2{0, 60});
            const std::vector<Enemy*> group = ostacoli::generaZombie({{"max", 1000}});
            EXPECT_EQ(group.size(), 3u) << number << ", by " << pinata->chiave;
            for (Enemy* zombie : group) zombie->remove();
            step(1);
        }
    }
}

}  // namespace
}  // namespace mirefall
