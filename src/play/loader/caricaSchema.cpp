/*
 * Builds the current level from its record in one pass. First the data is rewritten in place:
 * groups become clones, and floor patches append their walls and roofs to `muri`. Then the lists
 * are built, mostly through `buildList`, which filters entries, calls a builder and applies the
 * common keys. Results land in the shared `level()`, and later steps rely on what earlier ones
 * wrote there or into the record, so the order of calls in `carica` matters. A `LevelError` thrown
 * by a step ends the build at that point.
 */
#include "play/loader/caricaSchema.h"

#include "objects/ostacoli.h"
#include "objects/pigeons.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/display/screen.h"
#include "play/loader/entries.h"
#include "play/loader/floors.h"
#include "play/loader/groups.h"
#include "play/loader/limits.h"
#include "play/loader/presets.h"
#include "play/loader/walls.h"
#include "play/loader/zombieEntry.h"
#include "weapons/armi.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall::caricaSchema {
namespace {

/// The haze reaches over the north wall and as far past the south one.
constexpr double kHazeOverhang = 352;
constexpr Vec2 kHazeTile{2400, 1200};

// The level keeps absolute bounds, while `areaGiocabile` gives them relative to the screen's
// centre. A missing bound falls on the floor's edge: with a floor 1600 wide and only `minX` -500,
// x runs from centerX - 500 to centerX + 800.
void layMainFloor(const Record& schema) {
    Level& scene = level();
    scene.pavimento = &creaCalpestio(screen::center, schema.record("pavimento"));
    scene.sporco = scene.pavimento->dipendenza;

    const Vec2 half = Vec2{scene.pavimento->width(), scene.pavimento->height()} / 2;
    const Record area = schema.maybeRecord("areaGiocabile").value_or(Record());
    checkGeometry(area);
    scene.minX = screen::centerX + area.number("minX", -half.x);
    scene.maxX = screen::centerX + area.number("maxX", half.x);
    scene.minY = screen::centerY + area.number("minY", -half.y);
    scene.maxY = screen::centerY + area.number("maxY", half.y);
    // Tested once the defaults are in, so a single bound that lies beyond the opposite edge is
    // caught too. Equal bounds count as empty.
    if (scene.minX >= scene.maxX || scene.minY >= scene.maxY) reject("areaGiocabile", "is empty");
}

/// Two sheets of reddish haze that drift against each other over the whole floor.
void addHaze(const Record& floor) {
    for (const int way : {1, -1})
        lights::creaLuce({.color = {0.51, 0.25, 0.25},
                          .img = "oggetti/fog1",
                          .tiled = LightDef::Tiled{.w = floor.number("w"),
                                                   .h = floor.number("h") + kHazeOverhang,
                                                   .fillW = kHazeTile.x,
                                                   .fillH = kHazeTile.y,
                                                   .movimento = Vec2{1, 0.5} * way,
                                                   .spin = 1}});
}

/// A tree holds a pigeon this seldom.
constexpr int kPigeonTreeOdds = 5;
constexpr Vec2 kTreePigeonShift{40, -200};

/// The hanging pigeons, which take the common keys of an entry but stay out of the objects.
void hangPigeons(const Record& schema) {
    // `buildList` would add the pigeons to `oggetti`, so its filter, geometry check and common
    // keys are repeated here by hand.
    for (const Record& entry : schema.list("piccioniAppesi")) {
        if (!isWanted(entry)) continue;
        checkGeometry(entry);
        const std::optional<double> length = entry.maybeNumber("larghezza");
        if (!length) {
            print(entry.source(), ": skipped a hanging pigeon without \"larghezza\"");
            continue;
        }
        const Vec2 at = entry.position();
        const Ref<Group> wire =
            piccioniAppesi::crea(level(), at.x, at.y, *length, entry.maybeNumber("altezza"));
        applyCommonKeys(level().make<Entity>(wire.get()), entry);
    }
}

// Null tells `buildList` that there is no entity: a light is filtered and checked, but gets no
// place in `oggetti` and no common keys.
Entity* buildLight(Record entry) {
    lights::creaLuce(LightDef::from(entry));
    return nullptr;
}

void addZombieBarrier(const Record& entry) {
    checkGeometry(entry);
    const Vec2 centre = entry.position();
    const Ref<Shape> box =
        newRect(level().mainFrame, centre.x, centre.y, sizeOf(entry, "w"), sizeOf(entry, "h"));
    box->isVisible = false;
    // The hidden rectangle matters only through this static body and the flags set below.
    box->body().create({.type = BodyType::staticBody, .filter = kFriendlyFilter});
    Entity& barrier = level().make(box.get());
    barrier.id = "noZombieLine";
    barrier.noZombie = barrier.noOmbra = true;
}

}  // namespace

void carica() {
    Level& scene = level();
    const Record schema = scene.schema;
    scene.locale = schema.text("locale", "");
    ostacoli::init();
    expandGroups(schema);
    scatterLitter(schema);
    layMainFloor(schema);
    buildPatches(schema);
    // Reads `w` and `h`, which the record of a round floor may have only since `layMainFloor` laid
    // it.
    addHaze(schema.record("pavimento"));
    resolveContents(schema);

    // Walls come first, as they add their doors and windows to the objects.
    buildList(schema.list("muri"), creaMuri);
    markDoorways(schema.list("muri"));
    creaZombie(schema.list("zombies"));
    buildList(schema.list("ostacoli"), creaOstacolo);
    hangPigeons(schema);
    buildList(schema.list("armi"), [](Record entry) -> Entity* { return creaArma(std::move(entry)); });
    buildList(schema.list("luci"), buildLight);

    if (!scene.isSopravvivenza)
        for (const Record& entry : schema.list("noZombieLine")) addZombieBarrier(entry);
    buildOuterWalls(schema);
    pathFinder::init();
    // The commands are copied into the callback, which can then run after this function has
    // returned.
    if (const auto command = schema.maybeText("onObbiettivo"))
        scene.onObbiettivo = [commands = *command] { runCommands(commands); };
}

Entity* creaOstacolo(Record entry) {
    if (!isTree(entry)) return ostacoli::creaOstacolo(std::move(entry));
    entry.set("sbiadibile", true);
    // The flag and the perch are read now because the entry is moved into the builder below.
    const bool pigeon = !entry.flag("noPiccione");
    const Vec2 perch = entry.position() + kTreePigeonShift;
    Entity* tree = ostacoli::creaOstacolo(std::move(entry));
    // A draw of 1 out of 1 to 5 brings a pigeon, and only to a tree that was really built.
    if (tree && pigeon && randomInt(1, kPigeonTreeOdds) == 1)
        piccioniAppesi::crea(level(), perch.x, perch.y, 0);
    return tree;
}

// Lists the weapon by itself, so a direct call is enough; `buildList` leaves weapons out when it
// adds to `oggetti`.
Arma* creaArma(Record entry) {
    Arma* weapon = armi::creaArma(entry);
    if (!weapon) return nullptr;
    level().oggetti.push_back(weapon);
    sinkIfAsked(*weapon, entry);
    return weapon;
}

std::vector<Enemy*> creaZombie(std::vector<Record> entries) {
    std::vector<Enemy*> zombies;
    // `applyCommonKeys` has already put them in the level's `zombies`; this only converts the
    // pointers for the caller.
    for (Entity* built : buildList(std::move(entries), buildZombie)) zombies.push_back(built->asEnemy());
    return zombies;
}

}  // namespace mirefall::caricaSchema
