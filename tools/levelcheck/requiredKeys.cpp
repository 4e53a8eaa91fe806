// The keys the loader needs and the ranges it accepts.
#include <array>
#include <cmath>

#include "base/base.h"
#include "levelcheck/levelCheck.h"

namespace mirefall::levelCheck {
namespace {

constexpr double kLargestSize = 20000, kFarthestPlace = 100000;
constexpr int kMostCopies = 1000, kMostEntries = 5000, kMostZombies = 500, kLastClass = 42;

// Looked up in list entries and floor patches alike, whatever their kind. A key that is absent or
// not a number is passed over here, as the need functions below deal with those that must be
// there.
constexpr std::array kPlaces{"x",         "y",      "w",         "h",          "minX",     "maxX",
                             "minY",      "maxY",   "halfWidth", "halfHeight", "piediY",   "piediH",
                             "corrimano", "xScale", "yScale",    "scale",      "rotation", "anchorX",
                             "anchorY",   "pickaX", "pickaY",    "toY"};

// Here and in the functions below, at is the path up to the key, with its dot: "muri[3]." and "w"
// give "muri[3].w". The flag only picks the message, between a value of the wrong type and no
// value.
void needNumber(const Record& entry, const std::string& at, std::string_view key, Faults& faults) {
    if (!entry.isNumber(key)) faults.add(concat(at, key), entry.flag(key) ? "is not a number" : "is missing");
}

void needText(const Record& entry, const std::string& at, std::string_view key, Faults& faults) {
    if (!entry.isText(key)) faults.add(concat(at, key), entry.flag(key) ? "is not a text" : "is missing");
}

void needSize(const Record& entry, const std::string& at, std::string_view key, Faults& faults) {
    // Leaves a missing or mistyped size to needNumber, so that it gets one fault and not a second
    // one about its range.
    if (!entry.isNumber(key)) return needNumber(entry, at, key, faults);
    const double size = entry.number(key);
    // Both ends pass. Asking for the good range and negating it also reports a NaN, which fails
    // any such comparison; size < 1 || size > kLargestSize would let it through.
    if (!(size >= 1 && size <= kLargestSize))
        faults.add(concat(at, key), concat("must lie between 1 and ", kLargestSize));
}

void checkPlaces(const Record& entry, const std::string& at, Faults& faults) {
    // The distance counts on both sides of zero, so -100000 still passes. The negated form catches
    // NaN, as in needSize.
    for (const char* key : kPlaces)
        if (entry.isNumber(key) && !(std::abs(entry.number(key)) <= kFarthestPlace))
            faults.add(concat(at, key), "is out of range");
}

/// A record that the level must have, with the given place as its name.
std::optional<Record> needRecord(const Record& schema, std::string_view key, Faults& faults) {
    // The caller gets none once the fault is added, and so skips the keys inside: a missing
    // exitPoint is one fault, not three.
    if (schema.isRecord(key)) return schema.record(key);
    faults.add(std::string(key), schema.flag(key) ? "is not an object" : "is missing");
    return std::nullopt;
}

// Bounds the clones that one group may make, in each direction and in total. 40 by 25 makes 1000
// and passes; 40 by 30 makes 1200 and is reported under "insieme", though both counts are in
// range.
void checkGroup(const Record& entry, const std::string& at, Faults& faults) {
    if (!entry.flag("insieme")) return;
    int copies = 1;
    for (const char* key : {"quanteX", "quanteY"}) {
        if (!entry.isNumber(key)) {
            needNumber(entry, at, key, faults);
            // A count that is missing leaves the product as it was, so the other one is still
            // measured against the limit.
            continue;
        }
        const int count = entry.integer(key);
        if (count < 0 || count > kMostCopies)
            faults.add(concat(at, key), concat("must lie between 0 and ", kMostCopies));
        copies *= count;
    }
    if (copies > kMostCopies)
        faults.add(concat(at, "insieme"), concat("makes more than ", kMostCopies, " clones"));
}

void checkZombie(const Record& entry, const std::string& at, Faults& faults) {
    needNumber(entry, at, "x", faults);
    needNumber(entry, at, "y", faults);
    // The class is looked at when no tipo is given; a zombie with neither passes.
    if (entry.flag("classe") && !entry.flag("tipo")) {
        if (!entry.isNumber("classe"))
            faults.add(at + "classe", "is not a number");
        else if (const int classe = entry.integer("classe"); classe < 1 || classe > kLastClass)
            faults.add(at + "classe", concat("must lie between 1 and ", kLastClass));
    }
}

void checkWall(const Record& entry, const std::string& at, Faults& faults) {
    needNumber(entry, at, "x", faults);
    needNumber(entry, at, "y", faults);
    // A transenna needs no more than its place. If it does give a w or h, checkPlaces has already
    // bounded it.
    if (entry.flag("transenna")) return;
    // Stops here, so a wall of no known kind is not also blamed for its size.
    if (!entry.flag("piatto") && !entry.flag("vert"))
        return faults.add(at + "piatto", "a wall needs one of \"piatto\", \"vert\" and \"transenna\"");
    needSize(entry, at, "w", faults);
    needSize(entry, at, "h", faults);
}

// The list itself must be there, but an empty one passes.
void checkList(const Record& schema, std::string_view list, Faults& faults) {
    if (!schema.isList(list))
        return faults.add(std::string(list), schema.flag(list) ? "is not a list of entries" : "is missing");
    const std::vector<Record>& entries = schema.list(list);
    // Counts the entries as written; the clones of a group are bounded in checkGroup. A list that
    // is too long is still checked to its end.
    const int most = list == "zombies" ? kMostZombies : kMostEntries;
    // std::ssize gives a signed count, so the comparison with the int limit mixes no signs.
    if (std::ssize(entries) > most) faults.add(std::string(list), concat("has more than ", most, " entries"));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Record& entry = entries[i];
        const std::string at = concat(list, '[', i, "].");
        checkPlaces(entry, at, faults);
        checkGroup(entry, at, faults);
        if (list == "zombies") {
            checkZombie(entry, at, faults);
        } else if (list == "muri") {
            checkWall(entry, at, faults);
        } else if (list == "luci") {
            needNumber(entry, at, "x", faults);
            needNumber(entry, at, "y", faults);
            // Presence is enough here: the form of the colour is not looked at.
            if (!entry.flag("color")) faults.add(at + "color", "is missing");
        } else {
            // Reached by "ostacoli" and "armi", the two lists without a branch of their own.
            needText(entry, at, "tipo", faults);
            needNumber(entry, at, "x", faults);
            needNumber(entry, at, "y", faults);
        }
    }
}

void checkObjective(const Record& schema, Faults& faults) {
    const auto objective = needRecord(schema, "obbiettivo", faults);
    if (!objective) return;
    // A missing tipo reads as empty text and ends in the last branch, which names the four allowed
    // values. "kill" needs no further key.
    const std::string tipo = objective->text("tipo", "");
    if (tipo == "oggetto")
        needText(*objective, "obbiettivo.", "chiave", faults);
    else if (tipo == "indaga")
        needText(*objective, "obbiettivo.", "su", faults);
    else if (tipo == "superstite") {
        needNumber(*objective, "obbiettivo.", "x", faults);
        needNumber(*objective, "obbiettivo.", "y", faults);
    } else if (tipo != "kill")
        faults.add("obbiettivo.tipo", "must be \"kill\", \"superstite\", \"oggetto\" or \"indaga\"");
}

void checkFloors(const Record& schema, Faults& faults) {
    if (const auto floor = needRecord(schema, "pavimento", faults)) {
        needSize(*floor, "pavimento.", "w", faults);
        needSize(*floor, "pavimento.", "h", faults);
    }
    // Unlike the main floor, the patches may be left out; a value that is there but is no list is
    // a fault.
    if (!schema.flag("pavimenti")) return;
    if (!schema.isList("pavimenti")) return faults.add("pavimenti", "is not a list of floors");
    const std::vector<Record>& patches = schema.list("pavimenti");
    for (std::size_t i = 0; i < patches.size(); ++i) {
        const std::string at = concat("pavimenti[", i, "].");
        const Record& patch = patches[i];
        checkPlaces(patch, at, faults);
        needText(patch, at, "img", faults);
        needNumber(patch, at, "x", faults);
        needNumber(patch, at, "y", faults);
        // A patch with r is measured by it alone; otherwise it needs both w and h.
        if (patch.flag("r")) {
            needSize(patch, at, "r", faults);
        } else {
            needSize(patch, at, "w", faults);
            needSize(patch, at, "h", faults);
        }
        if (const auto walls = patch.maybeRecord("muri"))
            for (const Record& door : walls->list("porte"))
                if (const int side = door.integer("idx_lato", 0); side < 1 || side > 4)
                    faults.add(at + "muri.porte.idx_lato", "must lie between 1 and 4");
    }
}

}  // namespace

// Runs through its checks without stopping at a fault, so one run lists what is wrong with the
// keys. checkLevel goes on only when nothing was added, which lets later rules read records such
// as "obbiettivo" without asking whether they exist.
void checkRequiredKeys(const Record& schema, Faults& faults) {
    checkFloors(schema, faults);
    for (const char* wall : {"pareteNord", "pareteSud"})
        if (const auto record = needRecord(schema, wall, faults))
            needText(*record, concat(wall, '.'), "img", faults);
    if (const auto start = needRecord(schema, "startingPoint", faults)) {
        needNumber(*start, "startingPoint.", "x", faults);
        needNumber(*start, "startingPoint.", "y", faults);
    }
    if (const auto exit = needRecord(schema, "exitPoint", faults)) {
        needNumber(*exit, "exitPoint.", "x", faults);
        const std::string side = exit->text("yAlign", "");
        // checkPlacement uses a number as the exit's y itself and works out the two words from the
        // floor's height. It would take another word for the lower edge, so that has to be refused
        // here.
        if (!exit->isNumber("yAlign") && side != "top" && side != "bottom")
            faults.add("exitPoint.yAlign", "must be \"top\", \"bottom\" or a number");
    }
    checkObjective(schema, faults);
    for (const char* list : {"muri", "zombies", "ostacoli", "armi", "luci"}) checkList(schema, list, faults);
}

}  // namespace mirefall::levelCheck
