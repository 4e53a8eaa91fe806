// The level map puts each thing where the level file says, a quarter of the size.
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "levelmap/levelMap.h"

namespace levelMap {
namespace {

namespace fs = std::filesystem;

TEST(LevelMap, ThingsStandWhereTheFileSaysAtAQuarterScale) {
    const fs::path file = fs::temp_directory_path() / ("levelMap" + std::to_string(getpid()) + ".json");
    std::ofstream(file) << R"({"pavimento": {"w": 800, "h": 400}, "startingPoint": {"x": -200, "y": 100},
        "exitPoint": {"x": 200, "yAlign": "top"}, "muri": [], "armi": [], "luci": [],
        "zombies": [{"classe": 2, "x": 100, "y": 0, "xScale": -1}],
        "ostacoli": [{"tipo": "arredo", "sprite": "frigo", "isApribile": true, "x": -100, "y": -100},
                     {"tipo": "arredo", "sprite": "frigo", "isApribile": true, "contiene": "k", "x": 0, "y": -100}]})";
    const content::Canvas map = drawLevel(file, {{-200, 100}, {-200, 0}});
    fs::remove(file);
    // 800 x 400 at a quarter, and a margin of 8 round it: a level place (x, y) is the pixel (x / 4 + 108, y /
    // 4 + 58).
    ASSERT_EQ(map.width(), 216);
    ASSERT_EQ(map.height(), 116);
    const auto at = [&](double x, double y) {
        return map.at(static_cast<int>(x / 4 + 108), static_cast<int>(y / 4 + 58));
    };
    EXPECT_GT(at(100, 0).r, 200);      // the zombie, red
    EXPECT_GT(at(80, 0).r, 200);       // and his tick, to the left he faces
    EXPECT_LT(at(120, 1).r, 100);      // and none to his right
    EXPECT_GT(at(-100, -100).b, 200);  // an empty container that can hold the camp's mission
    EXPECT_GT(at(0, -100).g, 180);     // one that holds something
    EXPECT_LT(at(0, -100).b, 100);
    EXPECT_GT(at(-200, 40).r, 180);  // the route the pilot walked, yellow
    EXPECT_LT(at(-200, 40).b, 150);
    EXPECT_GT(at(200, -190).g, 200);  // the exit in the top wall
}

}  // namespace
}  // namespace levelMap
