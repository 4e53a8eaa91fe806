// level_map LEVEL.json OUT.png [ROUTE]: one level's map, with the route the pilot's `route` command wrote.
// level_map sheet CHAPTER_FOLDER OUT.png [ROUTES_FOLDER]: every level of the chapter's order on one sheet.
#include <fstream>
#include <iostream>

#include "core/png.h"
#include "levelmap/levelMap.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        content::Canvas picture;
        std::string out;
        if (args.size() >= 3 && args[0] == "sheet") {
            picture = levelMap::drawSheet(args[1], args.size() > 3 ? args[3] : "");
            out = args[2];
        } else if (args.size() >= 2 && args[0] != "sheet") {
            picture = levelMap::drawLevel(
                args[0], args.size() > 2 ? levelMap::readRoute(args[2]) : std::vector<levelMap::Point>{});
            out = args[1];
        } else {
            std::cerr << "usage: level_map LEVEL.json OUT.png [ROUTE] | level_map sheet CHAPTER_FOLDER "
                         "OUT.png [ROUTES]\n";
            return 2;
        }
        std::ofstream(out, std::ios::binary) << content::encodePng(picture);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
