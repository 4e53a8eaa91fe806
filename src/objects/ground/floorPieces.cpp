// What lies on the floor and only has to be drawn: tiled areas, runners, decals, holes and trenches. And
// trees.
#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/images/imgLoader.h"
#include "objects/ground/ground.h"
#include "objects/kinds.h"
#include "objects/pozze.h"
#include "world/decor/levelDecor.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr Millis kScrollInterval = 30ms;
// At one step every 30 ms, 1000 steps or 30 seconds add up to a shift of 1.
constexpr double kScrollStepTiles = 0.001;
constexpr double kTroughWallWidth = 110, kTroughWallAngle = 78, kTroughWallRise = 10, kTroughBottomY = -8;
constexpr double kRunnerWidth = 117, kRunnerTileLength = 28;

// Sets the defaults for anything flat. Callers that want something else, such as a sorted or solid
// piece, have to change the flags after this call.
void layFlat(Ostacolo& object, Node* picture) {
    object.setNode(picture);
    object.isPiatto = object.skipZsorting = true;
    object.isBloccante = false;
}

// `size` is meant before turning: with "vert", a piece of 200 by 50 covers 50 by 200 on the floor.
// The shape is returned so that the caller can go on to change its fill.
Ref<Shape> layTiles(Ostacolo& object, Vec2 size, std::string_view img, Vec2 tile) {
    const Ref<Shape> area = newRect(level().gruppoPavimentoImpermeabile, 0, 0, size.x, size.y);
    paintTiled(area, img, tile);
    if (object.def.flag("vert")) area->rotation = 90;
    layFlat(object, area);
    object.alwaysDown = true;
    return area;
}

// The timer has no end and its lambda holds a Ref, so the shape lives as long as the timer does.
void scroll(const Ref<Shape>& area, Vec2 step) {
    util::makeTimer(
        kScrollInterval,
        [area, step] {
            area->fill.x += step.x;
            area->fill.y += step.y;
        },
        kForever);
}

/// An unseen wedge that slopes into the trough from its left (-1) or right (1) edge.
void addTroughWall(Vec2 place, int side) {
    const double angle = radians(side * kTroughWallAngle), cos = std::cos(angle), sin = std::sin(angle);
    // The points are turned here, in the body itself, while the node stays unturned. For the right
    // edge the tip at (0, -60) goes to about (58.7, -12.5), for the left edge to (-58.7, -12.5),
    // so it points outwards on both sides.
    BodyPolygon wedge{{{0, -60}, {28, 60}, {-28, 60}}};
    // The new point is built in full before it is assigned, so the second term still reads the old
    // x.
    for (Vec2& point : wedge.points) point = {point.x * cos - point.y * sin, point.x * sin + point.y * cos};

    // A hidden rectangle of 1 by 1 that only carries the body.
    Entity& wall = level().make(newRect(level().mainFrame, place.x, place.y, 1, 1).get());
    wall.node()->isVisible = false;
    wall.noOmbra = true;
    wall.body().create({.type = BodyType::staticBody, .shapes = {wedge}, .filter = kSceneryFilter});
}

// Runs after layTiles(), since it takes back the isPiatto set there. The walls depend on "concaL"
// and "concaR" alone; "conca" decides only whether there is a solid bottom.
void makeTrough(Ostacolo& object, Vec2 size) {
    const Record& entry = object.def;
    BodyBox bottom{.y = kTroughBottomY, .halfWidth = size.x / 2, .halfHeight = size.y / 2};
    for (const int side : {-1, 1}) {
        if (!entry.flag(side < 0 ? "concaL" : "concaR")) continue;
        addTroughWall(entry.position() + Vec2{side * size.x / 2, -size.y / 2 - kTroughWallRise}, side);
        // Half the wall's width off the half width and a shift by as much the other way pull in
        // just the edge with the wall. At a width of 400, a right wall leaves the bottom from -200
        // to 90, and both walls leave it from -90 to 90. The width must therefore exceed 110 for
        // one wall and 220 for two.
        bottom.halfWidth -= kTroughWallWidth / 2;
        bottom.x -= side * kTroughWallWidth / 2;
    }
    if (!entry.flag("conca")) return;
    object.body().create({.type = BodyType::staticBody, .shapes = {bottom}, .filter = kSceneryFilter});
    object.isPiatto = false;
    object.noOmbra = true;
}

// Picture and hedge height keep the defaults of HoleLook when the record does not name them. Rows
// may differ in length, as each is copied cell by cell.
HoleLook holeLookOf(const Record& entry) {
    HoleLook look;
    for (const std::vector<double>& cells : entry.matrix("shape")) {
        std::vector<bool>& row = look.shape.emplace_back();
        for (const double cell : cells) row.push_back(cell == 1);  // Only 1 fills a cell.
    }
    look.img = entry.text("img", look.img);
    look.inerme = entry.flag("inerme");
    look.creaMuri = entry.text("creaMuri", "");
    look.creaMuri2 = entry.text("creaMuri2", "");
    look.blocchiDisomogenei = entry.flag("blocchiDisomogenei");
    look.nonSbiadibile = entry.flag("nonSbiadibile");
    look.altezzaSiepe = entry.number("altezzaSiepe", look.altezzaSiepe);
    return look;
}

}  // namespace

void kinds::ripetizione(Ostacolo& object) {
    const Record& entry = object.def;
    const Vec2 size{entry.number("w"), entry.number("h")};
    // Without fillW and fillH one tile is as large as the area, so the picture shows once,
    // stretched over it.
    const Ref<Shape> area = layTiles(object, size, entry.text("img"),
                                     {entry.number("fillW", size.x), entry.number("fillH", size.y)});
    area->fill.rotation = entry.number("fillRotation", 0);

    // Undoes the flat setup of layTiles(): the piece moves to the main frame among the standing
    // things, is anchored at its lower edge and blocks the way unless it is "inerme".
    if (entry.flag("zsorting")) {
        level().mainFrame->insert(area);
        area->anchorY = 1;
        object.isPiatto = object.skipZsorting = object.alwaysDown = false;
        object.isBloccante = !entry.flag("inerme");
    }
    // If both directions are asked for, only the vertical one is used.
    if (entry.flag("movimentoY"))
        scroll(area, {0, -kScrollStepTiles});
    else if (entry.flag("movimentoX"))
        scroll(area, {kScrollStepTiles, 0});
    makeTrough(object, size);

    // The record's halfWidth and halfHeight are in fact full sizes and get halved here: 60 gives a
    // box reaching 30 to each side. Left out, they make the box as large as the area.
    if (const std::optional<Record> piedi = entry.maybeRecord("piedi"))
        object.piedi =
            BodyBox{piedi->number("x", 0), piedi->number("y", 0), piedi->number("halfWidth", size.x) / 2,
                    piedi->number("halfHeight", size.y) / 2};
}

// The width is fixed; fillH stretches the pattern along the runner. A length of 280 shows ten
// tiles of 28, or five of 56 when fillH is 2.
void kinds::tappeto(Ostacolo& object) {
    const Record& entry = object.def;
    layTiles(object, {kRunnerWidth, entry.number("h")}, "scenes/arredi/tappetoR",
             {kRunnerWidth, kRunnerTileLength * entry.number("fillH", 1)});
}

void kinds::trincea(Ostacolo& object) {
    const Record& entry = object.def;
    layFlat(object,
            levelDecor::creaBuco(level().gruppoPavimentoImpermeabile, entry.offset(), holeLookOf(entry)));
    // The hole has been drawn at the record's offset, while the other floor pieces here are made
    // at 0, 0 and leave this flag alone.
    object.posizionato = true;
}

void kinds::piatto(Ostacolo& object) {
    layFlat(object, createNewImage(util::getImagePath(object.def.text("img")), 0, 0,
                                   level().gruppoPavimentoImpermeabile));
}

// "taglia" picks one of the ready outlines that the puddles use too; without it, outline 1 is
// taken.
void kinds::buca(Ostacolo& object) {
    const ostacoli::Pozza outline = ostacoli::pozze(object.def.integer("taglia", 1));
    layFlat(object, newPolygon(level().gruppoPavimentoImpermeabile, 0, 0, outline.vertici));
    object.alwaysDown = true;
}

void kinds::albero(Ostacolo& object) {
    const Ref<Group> tree = imgLoader::albero(0, 0, level().mainFrame, object.def.integer("seq", 1));
    tree->anchorChildren = true;
    object.standUp(tree);
    // Only a box of 12 by 6 around the foot of the trunk counts as feet, however wide the crown
    // is.
    object.piedi = BodyBox{.y = -5, .halfWidth = 6, .halfHeight = 3};
}

}  // namespace mirefall
