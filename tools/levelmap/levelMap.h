// A level drawn from above at a quarter of its size: floors, walls and doors, furniture, containers by
// role, keyed things with their keys, zombies with their facing, the start, the exit and a walked route.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/canvas.h"

namespace levelMap {

struct Point {
    double x, y;
};

/// The hero's places, one "x y" a line, as the pilot's `route` command writes them.
std::vector<Point> readRoute(const std::filesystem::path& file);

/// Throws std::runtime_error, naming the file, when it is not a level.
content::Canvas drawLevel(const std::filesystem::path& level, const std::vector<Point>& route);

/// Every level that the folder's `_ordine.json` names, two to a row, each under its number and name. The
/// route of a level NAME is `routes/NAME.route` when that exists.
content::Canvas drawSheet(const std::filesystem::path& chapter, const std::filesystem::path& routes);

}  // namespace levelMap
