/*
 * Compiles the lines of a level source into JSON text. The nested blocks go one by one to a
 * Compiler, which stores single settings under their keys and adds floors, walls and things to
 * separate lists. Rooms and wall commands share the two wall builders, which cut a span into
 * pieces around its doors, while things in a row and things with their own position share one
 * function for their record. When all commands are through, the result is checked for the required
 * keys, the lists are joined to the settings and the text is written. Bad input is reported
 * against the line it came from.
 */
#include "level/levelSource.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace content {
namespace {

using Json = nlohmann::ordered_json;

// The doorway is measured along the side wall, so it is a length in y.
constexpr double kWallHeight = 126, kSideWallWidth = 14, kSideDoorway = 80;

/// What a value written after `key=` stands for: a number, a flag, a list, or else a text.
Json valueOf(const Line& line, const std::string& value) {
    // The order of the tests decides the type: whatever parses as a number becomes one, and only
    // what fits no other form stays text.
    if (const auto number = parseNumber(value)) return *number;
    if (value == "true" || value == "false") return value == "true";
    if (value.starts_with('[') || value.starts_with('{')) {
        try {
            return Json::parse(value);
        } catch (const Json::exception&) {
            line.fail("'" + value + "' is not JSON");
        }
    }
    if (value.starts_with('(') && value.ends_with(')')) {
        Json list = Json::array();
        // Each part goes through valueOf again, so (10 wood true) becomes a number, a text and a
        // flag. Empty parts come from repeated spaces and are dropped.
        for (const std::string& part : split(value.substr(1, value.size() - 2), ' '))
            if (!part.empty()) list.push_back(valueOf(line, part));
        return list;
    }
    return value;
}

/// The line's options as keys, and its words from `firstFlag` on as flags that are on.
void addKeys(Json& entry, const Line& line, size_t firstFlag,
             const std::vector<std::string_view>& taken = {}) {
    // Flags go in before options, so an option with the same key replaces the flag. The keys in
    // taken are those that the caller deals with itself; they stay out of the entry.
    for (size_t i = firstFlag; i < line.words.size(); ++i) entry[line.words[i]] = true;
    for (const Option& option : line.options)
        if (std::ranges::find(taken, option.key) == taken.end())
            entry[option.key] = valueOf(line, option.value);
}

Json place(double x, double y) {
    return {{"x", x}, {"y", y}};
}

struct Door {
    double at;  ///< Across the wall.
    Json record;
};

/// A flat wall from `left` to `right` with its foot at `y`. A door stands in the middle of a wall, so a door
/// off centre gets a piece of its own centred on it, and the rest of the span is plain wall.
void addFlatWall(std::vector<Json>& walls, double left, double right, double y, bool isSolid,
                 const Json& look, std::vector<Door> doors) {
    // The loop below uses the next door to find where a door's share of the wall ends, so the
    // doors must run from left to right.
    std::ranges::sort(doors, {}, &Door::at);
    const auto piece = [&](double from, double to, const Json* door) {
        // A door in the middle of its share leaves nothing on either side; such empty pieces are
        // dropped here.
        if (to - from < 1) return;
        Json wall{{"piatto", true}, {"x", (from + to) / 2}, {"y", y}, {"w", to - from}, {"h", kWallHeight}};
        if (isSolid) {
            // With a height of 126 these are -63 and 63: the middle and the half extent of the
            // wall's face, counted up from its foot.
            wall["piediY"] = -kWallHeight / 2;
            wall["halfHeight"] = kWallHeight / 2;
        }
        // The look comes after the computed keys, so a key it shares with them wins.
        wall.update(look);
        if (door) wall["porta"] = *door;
        walls.push_back(std::move(wall));
    };
    double from = left;
    for (size_t i = 0; i < doors.size(); ++i) {
        // Each door's share reaches halfway to the next door, and its piece is the widest one
        // centred on it that fits. For a wall from -200 to 200 with doors at -100 and 50, the
        // shares meet at -25. The first door gets -175 to -25 with plain wall before it, and the
        // second gets -25 to 125 with plain wall up to 200.
        const double to = i + 1 < doors.size() ? (doors[i].at + doors[i + 1].at) / 2 : right;
        const double half = std::min(doors[i].at - from, to - doors[i].at);
        piece(from, doors[i].at - half, nullptr);
        piece(doors[i].at - half, doors[i].at + half, &doors[i].record);
        piece(doors[i].at + half, to, nullptr);
        from = to;
    }
    if (doors.empty()) piece(left, right, nullptr);
}

/// A side wall standing on the ground from `top` to `bottom`, with a gap for each doorway in it.
void addSideWall(std::vector<Json>& walls, double x, double top, double bottom, const Json& look,
                 std::vector<double> doorways) {
    std::ranges::sort(doorways);
    double from = top;
    // Builds from the end of the last doorway, which it sees through the captured from, up to the
    // given y. For a wall from 0 to 300 with a doorway at 100, the pieces are 0 to 60 and 140 to
    // 300.
    const auto piece = [&](double to) {
        if (to - from < 1) return;
        Json wall{{"vert", true},         {"allineaY", true},    {"x", x},
                  {"y", (from + to) / 2}, {"w", kSideWallWidth}, {"h", to - from}};
        wall.update(look);
        walls.push_back(std::move(wall));
    };
    for (const double at : doorways) {
        piece(at - kSideDoorway / 2);
        from = at + kSideDoorway / 2;
    }
    piece(bottom);
}

// Holds the level while it is being read. Call command once for each top-level block, then result;
// the order of the commands sets the order of the entries in each list.
class Compiler {
public:
    void command(const Block& block) {
        const Line& line = block.line;
        const std::string& name = line.word(0);
        if (name == "level") return level(line);
        if (name == "walls") return outerWalls(line);
        if (name == "start") return start(line);
        if (name == "exit") return exit(line);
        if (name == "objective") return objective(line);
        if (name == "set") return set(line);
        if (name == "room") return room(block);
        if (name == "wall") return wall(block);
        if (name == "side") return side(line);
        if (name == "row") return row(block);
        if (name != "thing" && name != "weapon" && name != "zombie" && name != "light")
            line.fail("'" + name + "' is no command of a level source");
        // Reached only by commands that place a single thing, so lines nested under one are
        // refused rather than dropped.
        if (!block.children.empty())
            block.children.front().line.fail("only rooms, walls and rows hold lines");
        // The position follows the kind: a weapon has its kind in word 1, x and y in words 2 and 3
        // and flags from 4, while a zombie has x and y in words 1 and 2 and flags from 3.
        const size_t at = kindWords(line);
        entry(line, place(line.number(at), line.number(at + 1)), at + 2);
    }

    std::string result(const Line* anyLine) {
        // The required keys can come from their own commands or from set, since both write to the
        // same object. With a null line there is nothing to report against, and the check is
        // skipped.
        for (const char* key : {"pavimento", "pareteNord", "startingPoint", "exitPoint", "obbiettivo"})
            if (!head_.contains(key) && anyLine)
                anyLine->fail(std::string("the level has no ") + key + " yet");
        Json level = head_;
        // Assigned after the settings are copied, so these lists replace anything that set stored
        // under the same keys.
        level["pavimenti"] = patches_;
        for (const auto& [key, list] : {std::pair{"muri", &walls_},
                                        {"zombies", &zombies_},
                                        {"ostacoli", &objects_},
                                        {"armi", &weapons_},
                                        {"luci", &lights_}})
            level[key] = *list;
        return writeLevel(level);
    }

private:
    void level(const Line& line) {
        Json floor{{"w", line.number(1)}, {"h", line.number(2)}};
        addKeys(floor, line, 3);
        head_["pavimento"] = floor;
    }

    void outerWalls(const Line& line) {
        head_["pareteNord"] = {{"img", line.word(1)}};
        // The bottom wall takes the top wall's picture unless bottom names another, and color goes
        // to both.
        head_["pareteSud"] = {{"img", line.option("bottom").value_or(line.word(1))}};
        for (const char* key : {"pareteNord", "pareteSud"})
            if (const auto color = line.option("color")) head_[key]["color"] = valueOf(line, *color);
    }

    void start(const Line& line) {
        Json start = place(line.number(1), line.number(2));
        addKeys(start, line, 3);
        head_["startingPoint"] = start;
    }

    void exit(const Line& line) {
        Json exit{{"x", line.number(1)}};
        const std::string& side = line.word(2);
        // The side is either one of two words or a number; any other text fails in the number
        // conversion.
        exit["yAlign"] = side == "top" || side == "bottom" ? Json(side) : Json(line.number(2));
        addKeys(exit, line, 3);
        head_["exitPoint"] = exit;
    }

    void objective(const Line& line) {
        Json objective{{"tipo", line.word(1)}};
        addKeys(objective, line, 2);
        head_["obbiettivo"] = objective;
    }

    void set(const Line& line) {
        const std::string& key = line.word(1);
        // The value is cut from the raw text, because JSON may hold spaces that would split it
        // into words. The search for the key starts after the command, so that a key such as "s"
        // is not found inside "set" itself.
        const size_t at = line.text.find(key, line.text.find("set") + 3) + key.size();
        try {
            head_[key] = Json::parse(line.text.substr(at));
        } catch (const Json::exception&) {
            line.fail("'set " + key + "' takes a JSON value");
        }
    }

    /// A floor with its four walls: the top one thin, the bottom one blocking its whole face, since the
    /// room's floor lies behind it; `open=top,left` builds no wall on those sides, for a neighbour that
    /// builds it.
    void room(const Block& block) {
        const Line& line = block.line;
        line.allowOptions(
            {"img", "fillW", "fillH", "color", "wall", "side", "wallColor", "open", "sporco", "rotation"});
        // The position is the room's centre. A room at 500, 300 that measures 400 by 200 has side
        // walls at x 300 and 700, and its top and bottom walls have their feet at y 200 and 400.
        const double x = line.number(1), y = line.number(2), w = line.number(3), h = line.number(4);
        Json patch{{"x", x},
                   {"y", y},
                   {"w", w},
                   {"h", h},
                   {"img", line.option("img").value_or("scenes/pavimenti/parquet")}};
        for (const char* key : {"fillW", "fillH", "color", "sporco", "rotation"})
            if (const auto value = line.option(key)) patch[key] = valueOf(line, *value);
        if (line.hasWord("roof")) patch["coperto"] = true;
        patches_.push_back(patch);

        Json look = Json::object();
        if (const auto img = line.option("wall")) look["img"] = *img;
        if (const auto color = line.option("wallColor")) look["color"] = valueOf(line, *color);
        // Side walls have a picture of their own but share the colour given for the flat ones.
        Json sideLook{{"img", line.option("side").value_or("scenes/pavimenti/pareteLato")}};
        if (look.contains("color")) sideLook["color"] = look["color"];

        std::map<std::string, std::vector<Door>> doors;
        std::map<std::string, std::vector<double>> doorways;
        for (const Block& child : block.children) {
            const Line& door = child.line;
            if (door.word(0) != "door") door.fail("a room holds only its doors");
            const std::string& wallSide = door.word(1);
            // Counted from the room's centre along the wall, so 0 is the middle: in a room at x
            // 500, at=-50 puts a top door at 450.
            const double at = door.numberOption("at", 0);
            if (wallSide == "left" || wallSide == "right") {
                // A side doorway is only a gap in the wall, so no door record is made for it.
                doorways[wallSide].push_back(y + at);
                continue;
            }
            if (wallSide != "top" && wallSide != "bottom")
                door.fail("a door is in the top, bottom, left or right wall");
            Json record = Json::object();
            // The position is already used to cut the wall, so it is kept out of the door's
            // record.
            addKeys(record, door, 2, {"at"});
            doors[wallSide].push_back({x + at, record});
        }
        const std::vector<std::string> open = split(line.option("open").value_or(""), ',');
        const auto isOpen = [&](std::string_view wallSide) {
            return std::ranges::find(open, wallSide) != open.end();
        };
        if (!isOpen("top")) addFlatWall(walls_, x - w / 2, x + w / 2, y - h / 2, false, look, doors["top"]);
        if (!isOpen("bottom"))
            addFlatWall(walls_, x - w / 2, x + w / 2, y + h / 2, true, look, doors["bottom"]);
        for (const auto& [wallSide, sign] : {std::pair{"left", -1}, {"right", 1}})
            if (!isOpen(wallSide))
                addSideWall(walls_, x + sign * w / 2, y - h / 2, y + h / 2, sideLook, doorways[wallSide]);
    }

    /// `wall LEFT RIGHT Y [solid]`, with `door at=X` lines under it.
    void wall(const Block& block) {
        const Line& line = block.line;
        Json look = Json::object();
        addKeys(look, line, 4);
        // Solid chooses how the pieces are built and is then erased, or it would be copied into
        // every wall record along with the look.
        const bool isSolid = look.value("solid", false);
        look.erase("solid");
        std::vector<Door> doors;
        for (const Block& child : block.children) {
            if (child.line.word(0) != "door") child.line.fail("a wall holds only its doors");
            Json record = Json::object();
            addKeys(record, child.line, 1, {"at"});
            // Here the position is a level coordinate, not an offset as in a room, and a door
            // without one goes to the middle of the wall.
            doors.push_back({child.line.numberOption("at", (line.number(1) + line.number(2)) / 2), record});
        }
        addFlatWall(walls_, line.number(1), line.number(2), line.number(3), isSolid, look, doors);
    }

    /// `side X TOP BOTTOM [doorway=Y ...]`
    void side(const Line& line) {
        Json look{{"img", "scenes/pavimenti/pareteLato"}};
        std::vector<double> doorways;
        // The options are walked by hand because doorway may appear several times, once for each
        // gap. The others go into the look, where img replaces the default picture.
        for (const Option& option : line.options)
            if (option.key == "doorway")
                doorways.push_back(line.toNumber(option.value));
            else
                look[option.key] = valueOf(line, option.value);
        addSideWall(walls_, line.number(1), line.number(2), line.number(3), look, doorways);
    }

    /// `row LEFT RIGHT Y`: the lines under it spread evenly from LEFT to RIGHT.
    void row(const Block& block) {
        const Line& line = block.line;
        const double left = line.number(1), right = line.number(2), y = line.number(3);
        const size_t count = block.children.size();
        if (count == 0) line.fail("a row holds the things along it");
        for (size_t i = 0; i < count; ++i) {
            // Both ends are used: four things from 0 to 300 stand at 0, 100, 200 and 300. A single
            // one goes to the middle, which also avoids dividing by a count of zero.
            const double x = count == 1 ? (left + right) / 2
                                        : left + (right - left) * static_cast<double>(i) / (count - 1);
            const Line& thing = block.children[i].line;
            // The row supplies the position, so the words right after the kind are already flags.
            // A thing's dy moves it off the row's y.
            entry(thing, place(x, y + thing.numberOption("dy", 0)), kindWords(thing));
        }
    }

    /// How many words name the kind: `thing KIND` and `weapon KIND` two, `zombie`, `light` and, in a row, an
    /// object's kind alone one.
    static size_t kindWords(const Line& line) {
        return line.word(0) == "thing" || line.word(0) == "weapon" ? 2 : 1;
    }

    /// One entry at `at`, its flags from the word `flags` on.
    void entry(const Line& line, Json at, size_t flags) {
        const std::string& kind = line.word(0);
        Json record = Json::object();
        // Whatever is not a zombie, light or weapon lands among the objects. In a row that
        // includes a line whose first word is the kind itself, which then becomes its tipo below.
        std::vector<Json>* list = &objects_;
        if (kind == "zombie")
            list = &zombies_;
        else if (kind == "light")
            list = &lights_;
        else if (kind == "weapon")
            list = &weapons_;
        if (kind == "weapon" || kind == "thing")
            record["tipo"] = line.word(1);
        else if (list == &objects_)
            record["tipo"] = kind;
        // The position goes in before the options, so an x or y written as an option replaces the
        // computed one.
        record.update(at);
        addKeys(record, line, flags, {"dy"});
        list->push_back(std::move(record));
    }

    /// 1400 and not 1400.0, as a hand would write it.
    static void wholeNumbers(Json& value) {
        // Walks down through lists and objects and changes the values in place. The limit keeps
        // the cast well inside the integer's range; fractions and larger numbers stay as they are.
        if (value.is_number_float() && std::abs(value.get<double>()) < 1e9 &&
            value.get<double>() == std::floor(value.get<double>()))
            value = static_cast<std::int64_t>(value.get<double>());
        else if (value.is_structured())
            for (Json& each : value) wholeNumbers(each);
    }

    static std::string writeLevel(Json level) {
        wholeNumbers(level);
        // One entry a line, as the hand-written levels are.
        std::string out = "{\n";
        size_t i = 0;
        // Only lists directly under the level are spread over lines; anything nested deeper stays
        // on its entry's line. An empty list is written as [] by the other branch.
        for (const auto& [key, value] : level.items()) {
            out += "  \"" + key + "\": ";
            if (value.is_array() && !value.empty()) {
                out += "[\n";
                for (size_t j = 0; j < value.size(); ++j)
                    out += "    " + value[j].dump() + (j + 1 < value.size() ? ",\n" : "\n");
                out += "  ]";
            } else {
                out += value.dump();
            }
            // The counter moves on here, once for each key, so that the last one gets no comma.
            out += ++i < level.size() ? ",\n" : "\n";
        }
        return out + "}\n";
    }

    // Keeps its keys in the order they were first written, which is also their order in the
    // output. A repeated command replaces the earlier value.
    Json head_ = Json::object();
    std::vector<Json> patches_, walls_, zombies_, objects_, weapons_, lights_;
};

}  // namespace

std::string compileLevel(const Lines& lines) {
    Compiler compiler;
    for (const Block& block : nest(lines)) compiler.command(block);
    // The first line stands in as the place to report a missing key, since such an error belongs
    // to no line of its own.
    return compiler.result(lines.empty() ? nullptr : &lines.front());
}

void makeLevel(Job& job) {
    job.write(job.folder() + job.stem() + ".json", compileLevel(job.lines()));
}

}  // namespace content
