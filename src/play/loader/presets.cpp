/*
 * Rewrites level records before anything is built from them: picture names decide which keys an
 * entry gains, and some entries are turned into many. Nearly all results go back into the schema's
 * own lists, `ostacoli` for scenery and `armi` for hidden tools, so these functions both read and
 * grow lists that a caller may be walking. Generated keys tie a hidden thing to its car.
 * Ammunition is the exception, created at once in the running level.
 */
#include "play/loader/presets.h"

#include <algorithm>

#include "base/save/gameProgress.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/runState.h"
#include "play/loader/limits.h"
#include "world/guns.h"
#include "world/level.h"

namespace mirefall::caricaSchema {
namespace {

constexpr double kOutOfSight = -9999;
constexpr int kLeavesPerTree = 15, kCorpsePictures = 19;
constexpr double kCorpseAhead = 30, kCorpseBelow = 5, kBarrierSpacing = 100;

struct UniqueKeys {
    int next = 0;
};

// The counter lives in the run's state, so keys differ from car to car: with the stem "cric" and a
// counter at 4 the key is "cric_unica_4", and the next one ends in 5.
std::string uniqueKey(std::string_view stem = "") {
    return concat(stem, "_unica_", runState<UniqueKeys>().next++);
}

bool mentions(std::string_view name, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [name](auto word) { return name.find(word) != name.npos; });
}

void addObject(const Record& schema, Vec2 at, Record entry) {
    entry.set("x", at.x);
    entry.set("y", at.y);
    schema.list("ostacoli").push_back(std::move(entry));
}

void makePassage(const Record& entry, std::string_view closeUp) {
    entry.set("azioneSpeciale", "passaggio");
    entry.set("fileName", closeUp);
}

void fitAlarm(const Record& car, bool isHeadOn) {
    const std::string key = uniqueKey();
    car.setDefault("chiave", key + "base");
    car.set("chiaveAntifurto", key);
    car.set("antifurtoImg", isHeadOn ? "macchinaA2" : "macchinaA1");
}

bool hideAmmunition(const Record& car) {
    // In prison the hero has none of his guns, so there would be nothing to load.
    if (level().prigioneMode || gameProgress::progress().armi.empty() || !oneIn(50)) return false;
    const GunSpec* gun = armeria::getRandomAmmoTipeMaxAmmo();
    if (!gun) return false;
    const std::string key = uniqueKey(gun->imgAmmo), img = concat("scenes/menu/risorse/", gun->imgAmmo);
    Entity* pack = level().creaOstacolo({{"tipo", "arredo"},
                                         {"x", kOutOfSight},
                                         {"y", kOutOfSight},
                                         {"img", img},
                                         {"isAmmo", gun->tipoArma},
                                         {"inerme", true},
                                         {"pickable", true},
                                         {"chiave", key}});
    if (!pack) return false;
    pack->chiave = key;
    pack->idx = 1;
    pack->node()->anchorY = 1;
    // Entered by hand in both the list and the key index, since the pack bypasses the schema; the
    // car refers to it by this key.
    level().oggetti.push_back(pack);
    level().oggettiByChiave[key] = pack;
    car.set("contieneFileName", img + "Big");
    car.set("contieneOggetto", key);
    return true;
}

void hideTool(const Record& schema, const Record& car) {
    // Chances: "ascia" 1 in 3, else "martello" 1 in 3 of the rest (2/9), else "cric" (4/9). With
    // `noAscia` they become 0, 1/3 and 2/3.
    const char* tool = oneIn(3) && !car.flag("noAscia") ? "ascia" : oneIn(3) ? "martello" : "cric";
    const std::string key = uniqueKey(tool);
    car.set("contieneFileName", concat("scenes/arredi/", tool, "Big"));
    car.set("contieneOggetto", key);
    schema.list("armi").push_back({{"tipo", tool}, {"x", kOutOfSight}, {"y", kOutOfSight}, {"chiave", key}});
}

void furnishCar(const Record& schema, const Record& car, std::string_view img) {
    const bool isHeadOn = mentions(img, {"6", "7"});
    car.set("areaApribileX", isHeadOn ? 60 : 100);
    car.set("areaApribileY", 60);
    // Contents set by the level win; such a car still has its opening area, but gets no passage or
    // random content here.
    if (car.flag("contieneZombie") || car.flag("contieneOggetto")) return;

    makePassage(car, "auto");
    // Of 1000 cars without "Polizia" in the picture, about 100 get an alarm and no contents. Of
    // the other 900 some 18 hide ammunition, where that is allowed; a quarter of the remaining 882
    // hold a zombie and the rest a tool.
    if (!mentions(img, {"Polizia"}) && oneIn(10)) return fitAlarm(car, isHeadOn);
    if (hideAmmunition(car)) return;
    if (oneIn(4))
        car.set("contieneZombie", "up");
    else
        hideTool(schema, car);
}

void shedLeaves(const Record& schema, Vec2 tree) {
    const auto aside = [] {
        const int sign = randomSign();
        return sign * 2.0 * randomInt(10);
    };
    for (int i = 0; i < kLeavesPerTree; ++i) {
        const Record leaf{{"tipo", "foglio"},
                          {"img", "scenes/pavimenti/foglia"},
                          {"svolazza", 1},
                          {"color", Color{0.15 * randomInt(5), 0.1 * randomInt(5), 0}},
                          {"rotation", 10 * randomInt(36)}};
        addObject(schema, tree + Vec2{aside(), aside()}, leaf);
    }
    addObject(schema, tree,
              {{"tipo", "ripetizione"},
               {"img", "scenes/pavimenti/tappetoFoglie"},
               {"w", 100},
               {"h", 100},
               {"fillW", 100},
               {"fillH", 100},
               {"rotation", randomInt(0, 360)}});
}

void scatterPaper(const Record& schema, const Record& heap) {
    for (int left = copiesOf(heap, "quanti"); left > 0; --left) {
        const Record sheet{
            {"tipo", "foglio"}, {"img", concat("scenes/pavimenti/foglio", randomInt(5))}, {"svolazza", 1}};
        sheet.copyKey(heap, "ventoX");
        addObject(schema, heap.offset() + Vec2{20.0 * randomInt(10), 20.0 * randomInt(10)}, sheet);
    }
}

void lineUpBarriers(const Record& schema, const Record& row) {
    // Counting from 1 puts the first barrier one spacing to the right of the row's own x: three
    // from x 200 stand at 300, 400 and 500.
    for (int j = 1, count = copiesOf(row, "quanti"); j <= count; ++j)
        addObject(schema, row.offset() + Vec2{kBarrierSpacing * j, 0},
                  {{"tipo", "arredo"}, {"img", "scenes/arredi/transenna"}});
}

}  // namespace

bool isTree(const Record& entry) {
    return entry.text("tipo", "") == "albero" || mentions(entry.text("img", ""), {"albero"});
}

// May append to `ostacoli` or `armi`, which can move the vector's storage: a caller looping over
// either list must go by index and hold its entry by copy.
void applyImagePresets(const Record& schema, const Record& entry) {
    const std::string img = entry.text("img", "");
    if (mentions(img, {"quadri", "bagno", "finestra"})) entry.set("sbiadibile", true);

    const bool isCar = mentions(img, {"macchina"});
    // Wreck pictures are sorted out first, or they would be furnished like whole cars.
    if (isCar && mentions(img, {"8", "9", "10", "11", "12"})) {
        addObject(schema, entry.offset(),
                  {{"tipo", "vetri"},
                   {"img", "scenes/pavimenti/vetri"},
                   {"xScale", randomSign()},
                   {"yScale", randomSign()}});
    } else if (isCar && !entry.flag("noAzione")) {
        furnishCar(schema, entry, img);
    } else if (mentions(img, {"cuccia"})) {
        makePassage(entry, "cuccia");
    } else if (mentions(img, {"cabina"})) {
        makePassage(entry, "cabina");
        entry.set("contieneZombie", "up");
        entry.set("areaApribileY", 100);
    }
}

void addCorpse(const Record& schema, const Record& zombie) {
    const int meals = schema.integer("mangiatoie", -1) + 1;
    schema.set("mangiatoie", meals);
    const int objects = static_cast<int>(schema.list("ostacoli").size());
    // The picture varies with the level's size and the corpse's number, which starts at 0: 40
    // objects and the third corpse give 40 / 19 + 2 = 4. The clamp turns a result of 0 into
    // picture 1 and stops at 19.
    const int picture = std::clamp(objects / kCorpsePictures + meals, 1, kCorpsePictures);
    const Vec2 at = zombie.offset() + Vec2{kCorpseAhead * zombie.number("xScale", 1), kCorpseBelow};
    addObject(schema, at,
              {{"tipo", "pozza"}, {"taglia", randomInt(3, 6)}, {"color", Color{0.5, 0, 0, 0.95}}});
    addObject(schema, at,
              {{"tipo", "arredo"},
               {"w", 40},
               {"img", concat("scenes/arredi/cadavere", picture)},
               {"isCadavere", true},
               {"isSensor", true}});
}

void scatterLitter(const Record& schema) {
    std::vector<Record>& objects = schema.list("ostacoli");
    // Backwards, because the loop both erases and appends: what is pushed lands above `i` and is
    // not visited, so new leaves and sheets are not expanded again, and an erase shifts nothing
    // that is still to come.
    for (auto i = std::ssize(objects) - 1; i >= 0; --i) {
        // A copy, as the pushes and the erase below would leave a reference into the vector
        // dangling.
        const Record entry = objects[i];
        const std::string tipo = entry.text("tipo", "");
        if (isTree(entry) && !entry.flag("noFoglie")) shedLeaves(schema, entry.offset());
        if (tipo == "fogli" || tipo == "transenne") {
            objects.erase(objects.begin() + i);
            (tipo == "fogli" ? scatterPaper : lineUpBarriers)(schema, entry);
        }
        checkLength(schema, "ostacoli");
    }
}

void resolveContents(const Record& schema) {
    const std::vector<Record>& objects = schema.list("ostacoli");
    int count = 0;
    for (const char* list : {"armi", "zombies"}) {
        for (const Record& content : schema.list(list)) {
            const auto wanted = content.maybeText("perContiene");
            if (!wanted) continue;
            // A holder that already has `contiene` is passed over, so two weapons asking for
            // "cassa" take the first and the second object of that key, as "abc1" and "abc2". A
            // third finds none and keeps the key it had.
            const auto holder = std::ranges::find_if(objects, [&](const Record& object) {
                return object.maybeText("chiave") == wanted && !object.flag("contiene");
            });
            if (holder == objects.end()) continue;
            const std::string key = concat("abc", ++count);
            holder->set("contiene", key);
            content.set("chiave", key);
        }
    }
}

}  // namespace mirefall::caricaSchema
