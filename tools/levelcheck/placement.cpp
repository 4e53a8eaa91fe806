// Nothing may stand in the ground that a flat wall's face hides, nor in a doorway.
#include <algorithm>
#include <array>
#include <cmath>

#include "base/base.h"
#include "levelcheck/levelCheck.h"

namespace mirefall::levelCheck {
namespace {

constexpr double kWallHeight = 126, kFootHalfDepth = 5;
/// How far in front of a door its way out must stay free, and how much of a foot may touch an edge.
constexpr double kDoorwayDepth = 40, kTolerance = 2;
/// How much of a thing behind a thin wall's face may be out of sight.
constexpr double kHiddenDepth = 20;

struct Box {
    double left, right, top, bottom;
    bool holds(Vec2 at) const {
        return at.x > left + kTolerance && at.x < right - kTolerance && at.y > top + kTolerance &&
               at.y < bottom - kTolerance;
    }
};

struct FlatWall {
    Record entry;
    std::string name;  ///< Where the level writes it.
};

/// The opening in the middle of a flat wall, and its width.
std::optional<std::pair<std::string, double>> openingOf(const Record& wall) {
    if (wall.isRecord("porta")) return std::pair{std::string("porta"), 46.0};
    if (wall.isRecord("portaVetro")) return std::pair{std::string("portaVetro"), 100.0};
    if (wall.isRecord("vetrata"))
        return std::pair{std::string("vetrata"), wall.record("vetrata").number("w", 100)};
    return std::nullopt;
}

std::vector<FlatWall> flatWalls(const Record& schema) {
    std::vector<FlatWall> walls;
    if (schema.isList("muri")) {
        const std::vector<Record>& entries = schema.list("muri");
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Record& wall = entries[i];
            if (!wall.flag("piatto") || wall.flag("inSopravvivenza") || !wall.isNumber("x") ||
                !wall.isNumber("y"))
                continue;
            walls.push_back({wall, concat("muri[", i, ']')});
        }
    }
    if (!schema.isList("pavimenti")) return walls;
    const std::vector<Record>& patches = schema.list("pavimenti");
    for (std::size_t i = 0; i < patches.size(); ++i) {
        const Record& patch = patches[i];
        const auto look = patch.maybeRecord("muri");
        if (!look || patch.flag("r")) continue;
        const double w = patch.number("w", 1), h = patch.number("h", 1);
        for (const int side : {-1, 1}) {
            const Record wall{{"piatto", true},
                              {"x", patch.number("x", 0)},
                              {"y", patch.number("y", 0) + side * h / 2},
                              {"w", w},
                              {"h", kWallHeight}};
            for (const Record& door : look->list("porte"))
                if (door.integer("idx_lato", 0) == (side < 0 ? 3 : 4)) wall.set("porta", door);
            walls.push_back({wall, concat("pavimenti[", i, "].muri")});
        }
    }
    return walls;
}

/// The ground that the wall's face hides or its foot blocks, in one or two parts beside its opening.
std::vector<Box> bandOf(const Record& wall) {
    if (wall.flag("inerme") || wall.flag("nonBloccante") || wall.flag("tetto")) return {};
    const double x = wall.number("x"), y = wall.number("y"), w = wall.number("w", 1);
    const double centre = y + wall.number("piediY", -kFootHalfDepth);
    const double half = wall.number("halfHeight", wall.number("piediH", kFootHalfDepth));
    const double top = std::min(centre - half, y - wall.number("h", kWallHeight)),
                 bottom = std::max(centre + half, y);
    const auto opening = openingOf(wall);
    if (!opening) {
        const double halfWidth = wall.number("halfWidth", w / 2);
        return {{x - halfWidth, x + halfWidth, top, bottom}};
    }
    const double gap = opening->second;
    return {{x - w / 2, x - gap / 2, top, bottom}, {x + gap / 2, x + w / 2, top, bottom}};
}

/// Railings, wire fences, cell bars and glass show what stands behind them.
bool isSeenThrough(const Record& wall) {
    const std::string img = wall.text("img", "");
    return wall.flag("ombreRete") ||
           std::ranges::any_of(std::array{"inferriata", "rete", "sbarre", "vetr"},
                               [&](const char* kind) { return img.find(kind) != std::string::npos; });
}

/// The way through a door: the ground the wall blocks across the gap, and a step in front of it.
std::optional<Box> doorwayOf(const Record& wall) {
    const auto opening = openingOf(wall);
    if (!opening || opening->first == "vetrata") return std::nullopt;
    const double x = wall.number("x"), y = wall.number("y");
    const double centre = y + wall.number("piediY", -kFootHalfDepth);
    const double half = wall.number("halfHeight", wall.number("piediH", kFootHalfDepth));
    return Box{x - opening->second / 2, x + opening->second / 2,
               std::min(centre - half, y - 2 * kFootHalfDepth), y + kDoorwayDepth};
}

std::optional<Box> exitDoorway(const Record& schema) {
    if (!schema.isRecord("exitPoint") || !schema.isRecord("pavimento")) return std::nullopt;
    const Record exit = schema.record("exitPoint");
    const double halfFloor = schema.record("pavimento").number("h", 0) / 2;
    const std::string side = exit.text("yAlign", "");
    const double y = exit.isNumber("yAlign") ? exit.number("yAlign")
                     : side == "top"         ? 10 - halfFloor
                                             : halfFloor;
    const double x = exit.number("x", 0);
    // Seen from the bottom wall, the way out is above the door.
    if (side == "bottom") return Box{x - 23, x + 23, y - kDoorwayDepth, y + 2 * kFootHalfDepth};
    return Box{x - 23, x + 23, y - 2 * kFootHalfDepth, y + kDoorwayDepth};
}

struct Standing {
    Vec2 at;
    std::string name;
    bool blocks;  ///< Something the hero cannot walk through, as opposed to a thing lying on the floor.
    bool moves;   ///< A zombie, who is out of sight behind a wall only until he walks out.
};

/// Whatever has its foot on the ground: figures and furniture, and what lies where the hero must reach it.
std::vector<Standing> standingThings(const Record& schema) {
    static const std::set<std::string_view> kStanding{"arredo", "albero", "NPC", "superstite",
                                                      "amico",  "calice", "assi"};
    std::vector<Standing> things;
    const auto add = [&](const Record& entry, std::string name, bool blocks, bool moves = false) {
        if (entry.isNumber("x") && entry.isNumber("y"))
            things.push_back({entry.offset(), std::move(name), blocks, moves});
    };
    for (const char* list : {"zombies", "ostacoli", "armi"}) {
        const std::vector<Record> entries = expandedEntries(schema, list);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Record& entry = entries[i];
            const std::string name = concat(
                list, '[', i, "] (", entry.text("chiave", entry.text("tipo", entry.text("classe", ""))), ')');
            if (std::string_view(list) == "ostacoli") {
                if (!kStanding.contains(entry.text("tipo", "")) || entry.flag("inerme") ||
                    entry.flag("onTop") || entry.flag("calpestabile") || entry.flag("nonBloccante"))
                    continue;
            }
            // Hidden until a script shows it, in a container, on a piece of furniture, or for survival only.
            if (entry.flag("hide") || entry.flag("inSopravvivenza") || entry.flag("perContiene") ||
                entry.flag("suArredo"))
                continue;
            add(entry, name, std::string_view(list) != "armi", std::string_view(list) == "zombies");
        }
    }
    if (schema.isRecord("startingPoint")) add(schema.record("startingPoint"), "startingPoint", true);
    const Record objective = schema.record("obbiettivo");
    if (objective.text("tipo", "") == "superstite") add(objective, "obbiettivo", true);
    return things;
}

}  // namespace

void checkPlacement(const Record& schema, Faults& faults) {
    const std::vector<Standing> things = standingThings(schema);
    std::vector<std::pair<Box, std::string>> doorways;
    for (const FlatWall& wall : flatWalls(schema)) {
        // A wall that blocks its whole face keeps everybody out of that band. A thin one lets the hero behind
        // it, and hides what stands deep enough there, unless one sees through it.
        const bool isWholeFace =
            wall.entry.number("halfHeight", 0) * 2 >= wall.entry.number("h", kWallHeight) / 2;
        for (const Box& part : bandOf(wall.entry))
            for (const Standing& thing : things) {
                if (!part.holds(thing.at)) continue;
                if (isWholeFace)
                    faults.add(thing.name, concat("stands in the band that the face of ", wall.name,
                                                  " hides and blocks"));
                else if (!thing.moves && !isSeenThrough(wall.entry) && thing.at.y > part.top + kHiddenDepth)
                    faults.add(thing.name, concat("stands out of sight behind the face of ", wall.name));
            }
        if (const auto doorway = doorwayOf(wall.entry))
            doorways.emplace_back(*doorway, concat("the doorway of ", wall.name));
    }
    if (const auto exit = exitDoorway(schema)) doorways.emplace_back(*exit, "the exit's doorway");
    for (const auto& [doorway, name] : doorways)
        for (const Standing& thing : things)
            if (thing.blocks && doorway.holds(thing.at)) faults.add(thing.name, concat("stands in ", name));
}

}  // namespace mirefall::levelCheck
