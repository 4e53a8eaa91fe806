// A level source: rooms, walls with their doors and rows of furniture, made into the level file.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "level/levelSource.h"

namespace content {
namespace {

using nlohmann::json;
using testing::HasSubstr;

constexpr std::string_view kHead = R"(level 1200 700 img=scenes/pavimenti/erba fillW=192
walls scenes/pavimenti/pareteMattoni
start -400 200 xScale=-1
exit 400 top seq=27
objective indaga su=phone
)";

json compile(std::string_view body) {
    return json::parse(compileLevel(parseLines(std::string(kHead) + std::string(body), "lib/yard.level")));
}

// Picks walls by the presence of a key, whatever its value. In these levels piatto marks walls
// along the top and bottom of a room, vert those at its sides.
std::vector<json> wallsWith(const json& level, std::string_view flag) {
    std::vector<json> found;
    // The level is const, so reading a key cannot add it: muri has to exist even when there are no
    // walls.
    for (const json& wall : level["muri"])
        if (wall.contains(flag)) found.push_back(wall);
    return found;
}

TEST(LevelSource, TheHeadBecomesTheLevelsRequiredKeys) {
    const json level = compile("");
    EXPECT_EQ(level["pavimento"],
              json::parse(R"({"w": 1200, "h": 700, "img": "scenes/pavimenti/erba", "fillW": 192})"));
    EXPECT_EQ(level["pareteSud"]["img"], "scenes/pavimenti/pareteMattoni");
    EXPECT_EQ(level["startingPoint"]["xScale"], -1);
    EXPECT_EQ(level["exitPoint"], json::parse(R"({"x": 400, "yAlign": "top", "seq": 27})"));
    // The body is empty, yet these lists must be there as arrays.
    for (const char* list : {"muri", "zombies", "ostacoli", "armi", "luci"})
        EXPECT_TRUE(level[list].is_array()) << list;
}

TEST(LevelSource, ARoomsDoorOffCentreGetsAPieceOfWallCentredOnIt) {
    const json level =
        compile("room 0 0 400 200 img=scenes/pavimenti/parquet roof\n  door bottom at=-100 seq=3\n");
    EXPECT_EQ(level["pavimenti"][0]["coperto"], true);
    std::vector<json> bottom;
    // The room is 200 high around 0, so its bottom wall lies at y 100 and its top wall at -100.
    for (const json& wall : wallsWith(level, "piatto"))
        if (wall["y"] == 100) bottom.push_back(wall);
    ASSERT_EQ(bottom.size(), 2u);
    // The room spans -200 to 200: the door at -100 stands in the middle of -200 to 0, the rest is plain.
    EXPECT_EQ(bottom[0]["x"], -100);
    EXPECT_EQ(bottom[0]["w"], 200);
    EXPECT_EQ(bottom[0]["porta"]["seq"], 3);
    EXPECT_EQ(bottom[1]["x"], 100);
    EXPECT_FALSE(bottom[1].contains("porta"));
    // The front wall hides the room's floor behind it, so its whole face blocks; the back wall is thin.
    for (const json& wall : bottom) EXPECT_EQ(wall["halfHeight"], 63);
    // This reads as an implication: a wall at -100 must not have halfHeight, and walls elsewhere
    // pass.
    for (const json& wall : wallsWith(level, "piatto"))
        EXPECT_TRUE(wall["y"] != -100 || !wall.contains("halfHeight")) << wall.dump();
}

TEST(LevelSource, SideDoorwaysAndOpenSidesLeaveGaps) {
    const json level = compile("room 0 0 400 200 open=top,right\n  door left at=20\n");
    const std::vector<json> sides = wallsWith(level, "vert");
    ASSERT_EQ(sides.size(), 2u);   // the left wall, broken by the doorway; no right one
    EXPECT_EQ(sides[0]["h"], 80);  // from -100 down to 20 - 40
    // The doorway is 80 wide around 20, from -20 to 60. The piece below it has its centre at (60 +
    // 100) / 2 = 80.
    EXPECT_EQ(sides[1]["y"], 80);  // from 60 down to 100
    for (const json& wall : wallsWith(level, "piatto")) EXPECT_EQ(wall["y"], 100);
}

TEST(LevelSource, RowsSpreadWhatTheyHoldAndKeepItsKeys) {
    // Three things spread from -300 to 300 stand at -300, 0 and 300. The zombie takes the middle
    // place but goes to its own list, so the second arredo has index 1 and x 300.
    const json level = compile(
        "row -300 300 -150\n  arredo img=scenes/arredi/lavatrice\n  zombie classe=2 dy=20\n"
        "  arredo sprite=armadioHorror isApribile chiave=wardrobe\n"
        "thing arredo 10 20 img=scenes/arredi/divano inerme\nweapon vaso 5 6\nlight 0 0 color=[1,0.8,0.5]\n");
    ASSERT_EQ(level["ostacoli"].size(), 3u);
    EXPECT_EQ(level["ostacoli"][0]["x"], -300);
    EXPECT_EQ(level["ostacoli"][1], json::parse(R"({"tipo": "arredo", "x": 300, "y": -150, "isApribile": true,
                                                    "sprite": "armadioHorror", "chiave": "wardrobe"})"));
    // A word without a value, such as inerme, becomes a key set to true.
    EXPECT_EQ(level["ostacoli"][2]["inerme"], true);
    // dy moves the zombie from the row's y, -150 + 20 = -130, and is not written out itself.
    EXPECT_EQ(level["zombies"][0], json::parse(R"({"x": 0, "y": -130, "classe": 2})"));
    EXPECT_EQ(level["armi"][0], json::parse(R"({"tipo": "vaso", "x": 5, "y": 6})"));
    EXPECT_EQ(level["luci"][0]["color"], json::parse("[1, 0.8, 0.5]"));
}

TEST(LevelSource, FaultsNameTheFileAndLine) {
    // Gives back the message, or a text that none of the checks accept when nothing is thrown, so
    // a fault that fails to appear shows as a failed match.
    const auto fault = [](std::string_view source) {
        try {
            compileLevel(parseLines(source, "lib/yard.level"));
        } catch (const SourceError& error) {
            return std::string(error.what());
        }
        return std::string("no fault");
    };
    EXPECT_THAT(fault(std::string(kHead) + "sofa 1 2\n"),
                HasSubstr("lib/yard.level:6: 'sofa' is no command"));
    EXPECT_THAT(fault(std::string(kHead) + "room 0 0 10 10\n  door middle\n"),
                HasSubstr(":7: a door is in the top"));
    // Without the head there is no walls line, so the first required wall is reported as absent.
    EXPECT_THAT(fault("level 100 100\n"), HasSubstr(":1: the level has no pareteNord"));
    EXPECT_THAT(fault(std::string(kHead) + "set azioneIniziale {from\n"),
                HasSubstr(":6: 'set azioneIniziale' takes"));
}

}  // namespace
}  // namespace content
