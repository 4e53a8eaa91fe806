/*
 * Lays tiled ground with its dirt, and turns the short description of a patch into ordinary wall
 * entries. `creaCalpestio` serves the main floor and the patches alike. `buildPatches` builds no
 * walls itself: it appends records to `muri` as if the level's file had held them, so it must run
 * before that list is built.
 */
#include "play/loader/floors.h"

#include <array>

#include "platform/time/transition.h"
#include "play/loader/limits.h"
#include "play/loader/surfaces.h"
#include "world/level.h"

namespace mirefall::caricaSchema {
namespace {

constexpr Vec2 kFloorTile{32, 16};
constexpr double kSideWallWidth = 20, kSideWallRise = 62;
constexpr double kRoofRise = 80;
constexpr Vec2 kRoofOverhang{40, 60};

// With `r` 150, a missing `w` or `h` becomes 300. The values are written into the record because
// the haze and the outer walls read them from there later.
Vec2 floorSize(const Record& floor) {
    if (floor.flag("r")) {
        floor.setDefault("w", 2 * sizeOf(floor, "r"));
        floor.setDefault("h", 2 * sizeOf(floor, "r"));
    }
    return {sizeOf(floor, "w"), sizeOf(floor, "h")};
}

Ref<Shape> newFloorShape(Vec2 centre, const Record& floor) {
    Group* layer = floor.flag("impermeabile") ? level().gruppoPavimentoImpermeabile : level().gruppoPavimento;
    const Vec2 size = floorSize(floor);
    return floor.flag("r") ? newCircle(layer, centre.x, centre.y, sizeOf(floor, "r"))
                           : newRect(layer, centre.x, centre.y, size.x, size.y);
}

Record wallEntry(std::string_view kind, Vec2 at, Vec2 size) {
    return {{kind, true}, {"x", at.x}, {"y", at.y}, {"w", size.x}, {"h", size.y}};
}

// A patch of 400 by 300 at (0, 0) gets a roof with `y` 150 - 80 = 70, `w` 440 and `h` 360.
Record roofOver(Vec2 centre, Vec2 size) {
    const Record roof = wallEntry("piatto", centre + Vec2{0, size.y / 2 - kRoofRise}, size + kRoofOverhang);
    roof.set("tetto", true);
    roof.set("img", "scenes/pavimenti/tetto");
    roof.set("color", Color::grey(0.5));
    return roof;
}

/// Left, right, top and bottom: the order in which a door's `idx_lato` counts them.
std::array<Record, 4> wallsAround(Vec2 centre, Vec2 size, const Record& look) {
    // `side` is -1 for left and 1 for right, so a patch 400 wide has its side walls at x -200 and
    // 200 from its centre.
    const auto sideWall = [&](int side) {
        const Record wall = wallEntry("vert", centre + Vec2{side * size.x / 2, -kSideWallRise},
                                      {kSideWallWidth, size.y + kWallHeight});
        // Side walls prefer `img2` and fall back on `img`; with neither, the wall gets no `img`
        // key.
        if (const auto img = look.maybeText(look.flag("img2") ? "img2" : "img")) wall.set("img", *img);
        wall.copyKey(look, "color");
        return wall;
    };
    const auto flatWall = [&](int side) {
        const Record wall = wallEntry("piatto", centre + Vec2{0, side * size.y / 2}, {size.x, kWallHeight});
        for (const char* key : {"img", "color", "ammuffito"}) wall.copyKey(look, key);
        return wall;
    };
    const std::array walls{sideWall(-1), sideWall(1), flatWall(-1), flatWall(1)};
    for (const Record& door : look.list("porte")) {
        const int side = door.integer("idx_lato");
        if (side < 1 || side > std::ssize(walls)) reject("idx_lato", "must lie between 1 and 4");
        // `idx_lato` counts from 1, so 3 means the top wall at index 2. Of two doors on one side
        // the later replaces the earlier.
        walls[side - 1].set("porta", door);
    }
    return walls;
}

}  // namespace

Entity& creaCalpestio(Vec2 centre, const Record& floor) {
    const Ref<Shape> ground = newFloorShape(centre, floor);
    paintTiles(*ground, floor.text("img"),
               {sizeOf(floor, "fillW", kFloorTile.x), sizeOf(floor, "fillH", kFloorTile.y)});
    // Turns only the texture; the shape keeps its orientation.
    ground->fill.rotation = floor.number("rotation", 0);
    ground->setFillColor(floor.color().value_or(kWhite));

    // Made second in the same layer, so that the dirt lies over the ground.
    const Ref<Shape> dirt = newFloorShape(centre, floor);
    paintDirt(*dirt, "oggetti/" + floor.text("sporco", "onde2"));

    if (const double seconds = floor.number("anima", 0); seconds > 0)
        transitionCorners(ground, {.x1 = -20,
                                   .x3 = 50,
                                   .time = seconds * 1000ms,
                                   .easing = Easing::continuousLoop,
                                   .iterations = kForever});

    Entity& built = level().make(ground.get());
    built.id = "pavimento";
    built.dipendenza = dirt;
    return built;
}

void buildPatches(const Record& schema) {
    checkLength(schema, "pavimenti");
    // This is another list than the one walked below, so appending to it does not disturb the
    // loop.
    std::vector<Record>& walls = schema.list("muri");
    for (const Record& patch : schema.list("pavimenti")) {
        checkGeometry(patch);
        const Vec2 size = floorSize(patch);
        if (patch.flag("coperto")) walls.push_back(roofOver(patch.offset(), size));
        // The walls' places are stored as keys and read again when `muri` is built, hence
        // `offset()` here and `position()` for the floor laid at once.
        if (const auto look = patch.maybeRecord("muri"))
            for (const Record& wall : wallsAround(patch.offset(), size, *look)) walls.push_back(wall);
        creaCalpestio(patch.position(), patch);
    }
}

}  // namespace mirefall::caricaSchema
