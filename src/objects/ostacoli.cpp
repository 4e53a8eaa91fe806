/*
 * Turns level entries into objects, choosing the builder by the entry's "tipo". creaOstacolo()
 * sends bystanders and companions to makers of their own and the rest to makeObject(), which looks
 * the kind up in a table, makes the object in the level, lets the kind's builder fit it out and
 * then finishes it. spawnObject() does the same for a thing added by other code, and also enters
 * it in the level's list. An entry that can't be built gives null, so callers must be ready for
 * that.
 */
#include "objects/ostacoli.h"

#include <algorithm>

#include "base/assets/spriteCatalogue.h"
#include "objects/kinds.h"
#include "objects/tail.h"
#include "platform/core/log.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::ostacoli {
namespace {

struct Kind {
    std::string_view tipo;
    void (*build)(Ostacolo&);
};

// Searched by exact name, so a new kind must have a row here to be built. "superstite" and "amico"
// have none: only creaOstacolo() knows them, and makeObject() refuses them as unknown.
constexpr Kind kKinds[] = {
    {"arredo", kinds::arredo},
    {"assi", kinds::assi},
    {"effetto", kinds::effetto},
    {"NPC", kinds::npc},
    {"panni", kinds::panni},
    {"porta", kinds::porta},
    {"portaVetro", kinds::portaVetro},
    {"vetrata", kinds::vetrata},
    {"laser", kinds::laser},
    {"albero", kinds::albero},
    {"ripetizione", kinds::ripetizione},
    {"tappeto", kinds::tappeto},
    {"trincea", kinds::trincea},
    {"piatto", kinds::piatto},
    {"buca", kinds::buca},
    {"foglio", kinds::foglio},
    {"fuoco", kinds::fuoco},
    {"acqua", kinds::acqua},
    {"piscina", kinds::piscina},
    {"pozza", kinds::pozza},
    {"vetri", kinds::vetri},
    {"piattaforma_handler", kinds::piattaformaHandler},
    {"calice", kinds::calice},
    {"piattaforma", kinds::piattaforma},
    {"orda", kinds::orda},
    {"dispenser", kinds::dispenser},
    {"prato", kinds::prato},
    {"testo", kinds::testo},
    {"ragnatela", kinds::ragnatela},
    {"cavi", kinds::cavi},
    {"luceMaya", kinds::luceMaya},

};

/// Survival plays in the story's levels, without their story.
void stripForSurvival(const Record& entry) {
    const std::string fileName = entry.text("fileName", "");
    // The level's own objects were stripped before the build; this is for those that other things add.
    if (entry.flag("adattatoSopravvivenza") || fileName == "auto" || fileName == "cabina" ||
        entry.flag("isLeva") || entry.flag("isDialogoGenerato"))
        return;
    // Erases from the caller's own entry, which can be changed through a const reference; what is
    // built from it afterwards no longer sees these keys.
    for (const char* key : {"azione", "reagisci", "isBloccato", "chiuso", "azioneSpeciale"}) entry.erase(key);
}

/// One who is not there to be rescued.
Entity* makeBystander(const Record& entry) {
    if (level().isSopravvivenza) stripForSurvival(entry);
    // creaSuperstite() gets a record with the "fileName" alone; the rest of the entry is applied
    // by finishFigure(), after the marks of a survivor are cleared.
    const Record look;
    look.copyKey(entry, "fileName");
    Figure* survivor = level().creaSuperstite(look);
    if (!survivor) return nullptr;
    survivor->isSuperstite = survivor->attrae = false;
    finishFigure(*survivor, entry);
    return survivor;
}

/// The sheet that `sprite` names, or nothing, logged, when it names none.
std::optional<std::string> sheetOf(const Record& entry, std::string_view what) {
    // The entry gives the name without its ending, and the sheet is looked up and returned with
    // ".png".
    const std::string sheet = entry.isText("sprite") ? entry.text("sprite") + ".png" : "";
    if (findSpriteData(sheet)) return sheet;
    print(entry.source(), ": skipped ", what, " whose \"sprite\" names no sheet");
    return std::nullopt;
}

/// A friend that the level places; its level data says when it starts to fight.
Entity* makeCompanion(const Record& entry) {
    // Looked up before the level is asked for a friend, so a bad entry leaves no figure behind.
    const std::optional<std::string> sheet = sheetOf(entry, "a companion");
    if (!sheet) return nullptr;
    Figure* companion = level().creaAmico(*sheet);
    if (!companion) return nullptr;
    finishFigure(*companion, entry);
    // The id is the sheet's full name, ending included. It is set after finishFigure(), so it
    // replaces an id given there.
    companion->id = *sheet;
    kinds::addWalks(*companion);
    return companion;
}

}  // namespace

Entity* creaOstacolo(Record entry) {
    const std::string tipo = entry.text("tipo", "");
    if (tipo == "superstite") return makeBystander(entry);
    if (tipo == "amico") return makeCompanion(entry);
    return makeObject(std::move(entry));
}

Ostacolo* makeObject(Record entry) {
    // Stripped before the test for a plate's action: in survival, a plate that loses its "azione"
    // here stays a plate.
    if (level().isSopravvivenza) stripForSurvival(entry);
    // A plate with an action is built as furniture instead, marked "inerme".
    if (entry.text("tipo") == "piatto" && (entry.flag("azione") || entry.flag("azioneSpeciale"))) {
        entry.set("tipo", "arredo");
        entry.set("inerme", true);
    }

    // Read only now, since the plate rule may have changed it, and kept as a copy because the
    // entry is moved away below.
    const std::string tipo = entry.text("tipo");
    const Kind* kind = std::ranges::find(kKinds, tipo, &Kind::tipo);
    if (kind == std::end(kKinds)) {
        print(entry.source(), ": skipped an object of the unknown kind \"", tipo, "\"");
        return nullptr;
    }
    // Tested before the object is made, so that a refused extra leaves nothing in the level.
    if (tipo == "NPC" && !sheetOf(entry, "an extra")) return nullptr;

    // Must be read before the move, which hands the entry over to the object; finishObject() needs
    // the colour after the builder has run.
    const std::optional<Color> tint = entry.color();
    Ostacolo& object = level().make<Ostacolo>(std::move(entry));
    kind->build(object);
    finishObject(object, tint);
    return &object;
}

Ostacolo* spawnObject(Record entry, int idx) {
    Ostacolo* object = makeObject(std::move(entry));
    if (!object) return nullptr;
    // makeObject() doesn't touch this list, so a caller that uses it directly has to enter the
    // object itself.
    level().oggetti.push_back(object);
    creaOggetto(*object);
    object->idx = idx;
    return object;
}

}  // namespace mirefall::ostacoli
