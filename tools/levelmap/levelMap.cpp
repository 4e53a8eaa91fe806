/*
 * Turns a level's JSON into a picture, painting in layers so that what matters most ends on top.
 * drawLevel sizes a Map from the floor, then has the helpers paint walls, objects, zombies and the
 * two ends on it in level units, which the Map converts to pixels. Keys are only collected on the
 * way and written last, after the route. drawSheet draws every level of a chapter this way and
 * places the finished pictures in a grid. Missing or mistyped values mostly fall back to defaults,
 * while an unreadable file or one without a floor throws.
 */
#include "levelmap/levelMap.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "picture/mask.h"

namespace levelMap {
namespace {

using content::Canvas;
using content::Color;
using nlohmann::json;

// Pixels for each level unit: a floor 800 wide becomes 200 pixels.
constexpr double kScale = 0.25;
// In pixels, not level units: the border around a map, and the strip above each map of a sheet.
constexpr int kMargin = 8, kLabelHeight = 10;

// The alpha of 255 paints solid. Only the route's is lower, so what lies under the walked line
// still shows through.
constexpr Color kBackground{20, 20, 24, 255}, kFloor{58, 58, 64, 255}, kPatch{88, 84, 78, 255};
constexpr Color kWall{190, 150, 100, 255}, kDoor{90, 220, 120, 255}, kFurniture{140, 140, 150, 255};
constexpr Color kCampBox{60, 200, 230, 255}, kFullBox{240, 200, 60, 255}, kOpenable{90, 120, 230, 255};
constexpr Color kZombie{230, 60, 60, 255}, kKind{230, 90, 220, 255}, kStart{80, 255, 80, 255};
constexpr Color kRoute{255, 240, 120, 200}, kKey{255, 255, 255, 255}, kLabel{200, 200, 200, 255};

// The sprites that can hold the base camp's mission.
const std::vector<std::string> kCampSprites{
    "armadioHorrorB",  "armadioHorror", "vasca",        "vascaB",       "cassone",
    "cassone2",        "frigo",         "paravento",    "paraventoB",   "furgone",
    "armadioOspedale", "furgoneLato",   "furgoneLato2", "furgoneLato3", "furgoneLatoPolizia",
    "ambulanza"};

// A value of another type counts as missing: "12" in quotes gives the fallback.
double number(const json& entry, const char* key, double fallback = 0) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_number() ? found->get<double>() : fallback;
}

// Anything but a missing key, null or false counts as set, so 0 and an empty text do too.
bool flag(const json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && !found->is_null() && !(found->is_boolean() && !found->get<bool>());
}

// A number comes back as its JSON digits, so a key written as 7 is labelled "7". Other types give
// an empty text, as a missing key does.
std::string text(const json& entry, const char* key) {
    const auto found = entry.find(key);
    if (found == entry.end()) return "";
    return found->is_string() ? found->get<std::string>() : found->is_number() ? found->dump() : "";
}

/// Level places are offsets from the floor's centre; the picture's from its top left.
class Map {
public:
    // The margin is added on both sides. A floor of 800 by 400 gives a canvas of 216 by 116
    // pixels.
    Map(double w, double h) : w_(w), h_(h), canvas_(px(w) + 2 * kMargin, px(h) + 2 * kMargin, kBackground) {}

    // With a floor 800 wide, level x 0 lands on 8 + 100 = 108 and the left edge, -400, on 8.
    int x(double levelX) const { return kMargin + px(levelX + w_ / 2); }
    int y(double levelY) const { return kMargin + px(levelY + h_ / 2); }
    static int px(double units) { return static_cast<int>(std::lround(units * kScale)); }

    void box(double left, double top, double right, double bottom, Color color) {
        // The size is the difference of two converted edges, so boxes that share an edge in the
        // level meet without a gap. At least one pixel is kept, or a thin wall would round away to
        // nothing.
        const int x0 = x(left), y0 = y(top);
        canvas_.fillRect(x0, y0, std::max(1, x(right) - x0), std::max(1, y(bottom) - y0), color);
    }
    void dot(double at, double atY, int size, Color color) {
        // The size is in pixels, so small things stay visible at this scale. An even size reaches
        // one pixel further to the left and up: 6 covers 3 before the centre and 2 after it.
        canvas_.fillRect(x(at) - size / 2, y(atY) - size / 2, size, size, color);
    }
    void line(Point from, Point to, Color color) {
        // One step for each pixel of the longer direction leaves no holes in the line. The minimum
        // of 1 keeps the division below valid when both ends fall on the same pixel.
        const int steps = std::max({1, std::abs(x(to.x) - x(from.x)), std::abs(y(to.y) - y(from.y))});
        for (int i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            canvas_.blend(x(from.x + (to.x - from.x) * t), y(from.y + (to.y - from.y) * t), color);
        }
    }
    /// Above and to the right of its thing, or under it where the map ends; a letter is 4 pixels wide.
    void label(std::string_view words, int atX, int atY, Color color) {
        // On a canvas 216 wide, a key of 6 letters takes 24 pixels. At 190 it ends at 214 and
        // stays; at 195 it would end at 219, so it moves back to 192 and drops 12 pixels.
        const int width = 4 * static_cast<int>(words.size());
        if (atX + width < canvas_.width())
            write(canvas_, words, atX, std::max(0, atY), color);
        else
            write(canvas_, words, canvas_.width() - width, atY + 12, color);
    }

    // Static, so that drawSheet can write on a canvas that belongs to no Map.
    static void write(Canvas& canvas, std::string_view words, int atX, int atY, Color color) {
        std::string capitals(words);
        for (char& letter : capitals)
            letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        // The mask has its own origin. Subtracting the corner of its box puts the top left of the
        // words at atX, atY.
        const content::picture::Mask mask = content::picture::textMask(capitals);
        const auto& box = mask.box();
        for (int row = box.y; row < box.y + box.height; ++row)
            for (int column = box.x; column < box.x + box.width; ++column)
                if (mask.has(column, row)) canvas.set(atX + column - box.x, atY + row - box.y, color);
    }

    Canvas& canvas() { return canvas_; }

private:
    double w_, h_;
    Canvas canvas_;
};

json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    try {
        // The parser's message does not name the file, so its error is thrown again with the file
        // in front.
        return json::parse(in);
    } catch (const json::exception& error) {
        throw std::runtime_error(file.string() + ": not JSON: " + error.what());
    }
}

void drawFlatWall(Map& map, const json& wall) {
    const double x = number(wall, "x"), y = number(wall, "y"), w = number(wall, "w", 1);
    // By default a wall at y 100 has its centre at 95 and half a height of 5, which gives 90 to
    // 100. With piediY -20 the box grows to 75 to 100, as it always covers at least the 10 units
    // above y.
    const double centre = y + number(wall, "piediY", -5), half = number(wall, "halfHeight", 5);
    const double top = std::min(centre - half, y - 10), bottom = std::max(centre + half, y);
    map.box(x - w / 2, top, x + w / 2, bottom, kWall);
    // Openings are painted over the wall, centred on its x, so they must come after it. Only the
    // presence of the key counts here.
    for (const auto& [kind, gap] : {std::pair{"porta", 46.0}, {"portaVetro", 100.0}, {"vetrata", 100.0}})
        if (wall.contains(kind))
            map.box(x - gap / 2, top, x + gap / 2, bottom,
                    std::string(kind) == "vetrata" ? kOpenable : kDoor);
}

void drawWalls(Map& map, const json& level) {
    for (const json& patch : level.value("pavimenti", json::array())) {
        const double x = number(patch, "x"), y = number(patch, "y");
        // A patch given by a radius is drawn as the square around it: r 60 gives 120 by 120.
        const double w = number(patch, "w", number(patch, "r") * 2),
                     h = number(patch, "h", number(patch, "r") * 2);
        map.box(x - w / 2, y - h / 2, x + w / 2, y + h / 2, kPatch);
    }
    // A second pass, so that no patch covers the walls of another one painted before it.
    for (const json& patch : level.value("pavimenti", json::array())) {
        if (!patch.contains("muri")) continue;
        const double x = number(patch, "x"), y = number(patch, "y"), w = number(patch, "w"),
                     h = number(patch, "h");
        for (const int side : {-1, 1}) {
            // A wall is made up for the top side (-1) and the bottom side (1), so that
            // drawFlatWall can paint it like one from "muri". A door with idx_lato 3 goes into the
            // top one and 4 into the bottom one.
            json wall{{"x", x}, {"y", y + side * h / 2}, {"w", w}};
            for (const json& door : patch["muri"].value("porte", json::array()))
                if (number(door, "idx_lato") == (side < 0 ? 3 : 4)) wall["porta"] = door;
            drawFlatWall(map, wall);
        }
        // The side walls are 12 units thick and rise 60 above the patch. A patch of 300 by 200 at
        // 0, 0 gets its left one from x -156 to -144 and y -160 to 100.
        map.box(x - w / 2 - 6, y - h / 2 - 60, x - w / 2 + 6, y + h / 2, kWall);
        map.box(x + w / 2 - 6, y - h / 2 - 60, x + w / 2 + 6, y + h / 2, kWall);
    }
    for (const json& wall : level.value("muri", json::array())) {
        // Roofs and the walls marked for survival are left out. Of the rest, a wall that has none
        // of the three flags below draws nothing.
        if (flag(wall, "tetto") || flag(wall, "inSopravvivenza")) continue;
        if (flag(wall, "piatto")) {
            drawFlatWall(map, wall);
        } else if (flag(wall, "vert")) {
            // At least 8 units wide, which is 2 pixels on the map.
            const double x = number(wall, "x"), y = number(wall, "y"),
                         w = std::max(8.0, number(wall, "w", 10));
            const double h = number(wall, "h", 126);
            map.box(x - w / 2, y - h / 2, x + w / 2, y + h / 2, kWall);
        } else if (flag(wall, "transenna")) {
            map.dot(number(wall, "x"), number(wall, "y"), 4, kWall);
        }
    }
}

/// Furniture grey, containers by what they can hold, and each keyed thing's key beside it.
void drawObjects(Map& map, const json& level, std::vector<std::pair<Point, std::string>>& keys) {
    for (const json& object : level.value("ostacoli", json::array())) {
        const double x = number(object, "x"), y = number(object, "y");
        const std::string tipo = text(object, "tipo");
        // These are passed over whole, so their keys get no label either.
        if (tipo == "piatto" || tipo == "ripetizione" || tipo == "tappeto" || flag(object, "inerme"))
            continue;
        Color color = kFurniture;
        int size = 3;
        if (flag(object, "isApribile")) {
            const bool campBox =
                std::ranges::find(kCampSprites, text(object, "sprite")) != kCampSprites.end();
            // A filled container shows as full even when its sprite could hold the camp's mission,
            // since only an empty one can take it.
            color = flag(object, "contiene") ? kFullBox : campBox ? kCampBox : kOpenable;
            size = 5;
        } else if (tipo == "porta") {
            color = kDoor;
            size = 5;
        }
        // Only the columns of a group are drawn, all at the entry's own y. Three columns at the
        // default spacing land at x - 50, x + 50 and x + 150; the factor (columns > 1) is 0 for a
        // lone object, which stays at x.
        const int columns = flag(object, "insieme") ? static_cast<int>(number(object, "quanteX", 1)) : 1;
        for (int c = 1; c <= columns; ++c)
            map.dot(x + number(object, "xx", 100) * (c - columns / 2.0) * (columns > 1), y, size, color);
        // One label for the entry, at its own place, however many dots it drew. The label is
        // written later by drawLevel.
        if (!text(object, "chiave").empty()) keys.push_back({{x, y}, text(object, "chiave")});
    }
    for (const json& weapon : level.value("armi", json::array()))
        map.dot(number(weapon, "x"), number(weapon, "y"), 2, kLabel);
}

void drawZombies(Map& map, const json& level, std::vector<std::pair<Point, std::string>>& keys) {
    for (const json& zombie : level.value("zombies", json::array())) {
        const double x = number(zombie, "x"), y = number(zombie, "y");
        const Color color = zombie.contains("tipo") ? kKind : kZombie;
        map.dot(x, y, 6, color);
        // A tick to the side it faces.
        const double facing = number(zombie, "xScale", 1) < 0 ? -1 : 1;
        // 40 units are 10 pixels, long enough to stick out of the dot, which reaches 3.
        map.line({x, y}, {x + facing * 40, y}, color);
        if (!text(zombie, "chiave").empty()) keys.push_back({{x, y}, text(zombie, "chiave")});
    }
}

void drawEnds(Map& map, const json& level, double h) {
    // A level without a start gets its mark at the floor's centre, 0, 0.
    const json start = level.value("startingPoint", json::object());
    map.dot(number(start, "x"), number(start, "y"), 7, kStart);
    const json exit = level.value("exitPoint", json::object());
    const std::string side = text(exit, "yAlign");
    // A number is the place itself. With a floor 400 high, "bottom" gives 200 and any other text
    // gives -190, just inside the top edge.
    const double y = exit["yAlign"].is_number() ? number(exit, "yAlign")
                     : side == "bottom"         ? h / 2
                                                : 10 - h / 2;
    map.box(number(exit, "x") - 30, y - 16, number(exit, "x") + 30, y + 8, kStart);
}

}  // namespace

std::vector<Point> readRoute(const std::filesystem::path& file) {
    std::vector<Point> route;
    std::ifstream in(file);
    // Reading stops at the first thing that is not a pair of numbers. A file that cannot be opened
    // gives an empty route, not an error.
    for (Point at; in >> at.x >> at.y;) route.push_back(at);
    return route;
}

Canvas drawLevel(const std::filesystem::path& file, const std::vector<Point>& route) {
    const json level = readJson(file);
    if (!level.is_object() || !level.contains("pavimento"))
        throw std::runtime_error(file.string() + ": \"pavimento\" is missing");
    const double w = number(level["pavimento"], "w", 800), h = number(level["pavimento"], "h", 400);
    Map map(w, h);
    // Each layer covers the ones before it, so the order of these calls is the order of
    // importance, with the keys on top of everything.
    map.box(-w / 2, -h / 2, w / 2, h / 2, kFloor);
    drawWalls(map, level);
    std::vector<std::pair<Point, std::string>> keys;
    drawObjects(map, level, keys);
    drawZombies(map, level, keys);
    drawEnds(map, level, h);
    // A route of no points or just one draws nothing.
    for (std::size_t i = 1; i < route.size(); ++i) map.line(route[i - 1], route[i], kRoute);
    for (const auto& [at, key] : keys) map.label(key, map.x(at.x) + 4, map.y(at.y) - 7, kKey);
    return map.canvas();
}

Canvas drawSheet(const std::filesystem::path& chapter, const std::filesystem::path& routes) {
    // The order file decides both which levels are drawn and their numbers.
    const json order = readJson(chapter / "_ordine.json");
    std::vector<Canvas> maps;
    int widest = 0, tallest = 0;
    for (const json& name : order) {
        const std::string level = name.get<std::string>();
        // With an empty `routes` the path is the bare file name, which is looked up in the working
        // directory.
        const std::filesystem::path route = routes / (level + ".route");
        // An error in one level ends the whole sheet. The maps are kept until all are drawn,
        // because the size of the cells depends on the largest.
        maps.push_back(drawLevel(chapter / (level + ".json"),
                                 std::filesystem::exists(route) ? readRoute(route) : std::vector<Point>{}));
        widest = std::max(widest, maps.back().width());
        tallest = std::max(tallest, maps.back().height());
    }
    constexpr int kColumns = 2;
    // Rounds up, so that a last odd map gets a row: 5 maps need 3 rows.
    const int rows = (static_cast<int>(maps.size()) + kColumns - 1) / kColumns;
    Canvas sheet(kColumns * widest, rows * (tallest + kLabelHeight), kBackground);
    for (std::size_t i = 0; i < maps.size(); ++i) {
        // Cells fill from left to right, then down: the fourth map, i = 3, stands in column 1 of
        // row 1.
        const int x = static_cast<int>(i % kColumns) * widest,
                  y = static_cast<int>(i / kColumns) * (tallest + kLabelHeight);
        Map::write(sheet, std::to_string(i + 1) + " " + order[i].get<std::string>(), x + kMargin, y + 2,
                   kLabel);
        sheet.draw(maps[i], x, y + kLabelHeight);
    }
    return sheet;
}

}  // namespace levelMap
