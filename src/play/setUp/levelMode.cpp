/*
 * Picks the level for the current mode, parses its data into level().schema and adjusts that data
 * and a few level fields. chooseLevel has to run first, since the other functions edit the schema
 * or compare the chapter and level it has set. hideCampoBaseObject ties a container to its mission
 * object through one shared key, which hideContents in furniture.cpp later resolves.
 */
#include "play/setUp/levelMode.h"

#include "base/base.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr std::string_view kMissionKey = "campobase_";
constexpr int kSurvivorMission = 3;

bool canHideMission(const Record& entry) {
    return entry.flag("isApribile") && !entry.flag("contiene") &&
           util::isContained(util::contenitoriPapabili, entry.text("sprite", ""));
}

void addMissionSurvivor() {
    constexpr std::string_view kSheet = "chr_superstiteZuvuza.png";
    // Calls the maker that installMakers sets, so that must have run. If no survivor comes back,
    // the container keeps a key that matches nothing.
    Figure* survivor = level().creaSuperstite({{"fileName", kSheet}, {"dati", kSheet}});
    if (!survivor) return;
    survivor->chiave = kMissionKey;
    survivor->isBloccante = true;
    survivor->def.set("campoBase", true);
    survivor->nascosto();
    level().oggetti.push_back(survivor);
}

// The position is a mere placeholder, as the item is meant to end up inside the container that
// names its key. Type 2 takes the picture oggetti/campobase/2.
Record missionItem(int tipo) {
    return {{"tipo", "arredo"}, {"img", concat("oggetti/campobase/", tipo)},
            {"pickable", true}, {"campoBase", true},
            {"isRegalo", true}, {"x", 0},
            {"y", 0},           {"chiave", kMissionKey}};
}

}  // namespace

void chooseLevel() {
    Level& scene = level();
    const Progress& progress = gameProgress::progress();
    scene.isSopravvivenza = util::state().isSopravvivenza;
    scene.scn = scene.isSopravvivenza ? progress.sopScn : progress.currScn;
    scene.lvl = scene.isSopravvivenza ? progress.sopLvl : progress.currLvl;
    if (scene.isSopravvivenza) print("Sopravvivenza ", scene.scn, ' ', scene.lvl);
    print("prendiLivello ", scene.scn, ' ', scene.lvl);

    const auto file = gameProgress::prendiLivello(scene.scn, scene.lvl);
    if (!file) throw LevelError(concat("level ", scene.lvl, " of chapter ", scene.scn, " is missing"));
    scene.schema = Record::parse(file->json, file->path);
    // Checked at once, since asking for a list makes it.
    for (const char* list : {"muri", "zombies", "ostacoli", "armi", "luci"})
        if (!scene.schema.flag(list)) throw LevelError(concat(file->path, ": \"", list, "\" is missing"));
    // Grows with chapter and level: level 5 of chapter 2 gives 1 + 25 / 50 = 1.5.
    scene.zombieSpeed = 1 + (scene.scn * 10 + scene.lvl) / 50.0;
    scene.prigioneMode = scene.schema.flag("prigione") && !scene.isSopravvivenza;
    scene.noAmmo = !progress.armi.contains("pistola");
}

void hideCampoBaseObject() {
    Level& scene = level();
    const CampoBase& mission = gameProgress::settings().campoBase;
    if (scene.isSopravvivenza || mission.scn != scene.scn || mission.lvl != scene.lvl) return;
    print("missione del campo base ", mission.tipo);

    std::vector<Record>& entries = scene.schema.list("ostacoli");
    // Goes from the end, so the last suitable container is used. Entries passed on the way lose
    // their zombie template and states, the chosen one included; those before it in the list keep
    // theirs.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->flag("matriceZombie"))
            for (const std::string_view key : {"matriceZombie", "stato", "stato1"}) entry->erase(key);
        if (!canHideMission(*entry)) continue;
        entry->set("contiene", kMissionKey);
        if (mission.tipo == kSurvivorMission)
            addMissionSurvivor();
        else
            entries.push_back(missionItem(mission.tipo));
        // The loop has to end here: push_back may have moved the entries, which leaves the
        // iterator invalid.
        return print("trovato oggetto per nascondere obbiettivo campo base (",
                     mission.tipo == kSurvivorMission ? "superstite" : "oggetto", ')');
    }
    // Reached when no container was suitable. The text is put together now and captured by value,
    // so the delayed report names this level even if another has been chosen by then.
    const std::string report =
        concat("V:", device::info().appVersion, "\nlivello problematico per missione campo base: ", scene.scn,
               '/', scene.lvl, ", tipo:", mission.tipo);
    util::makeTimer(1400ms, [report] { tambAPI::postErrorLog(report); });
}

void dropSurvivalWalls() {
    if (level().isSopravvivenza) return;
    // The counterpart for survival is in adapt, which removes the walls marked noSopravvivenza.
    std::erase_if(level().schema.list("muri"),
                  [](const Record& wall) { return wall.flag("inSopravvivenza"); });
}

bool isStoryMode() {
    return !level().isSopravvivenza && !util::state().isEvento && !gameProgress::tmp().tutorialMode;
}

}  // namespace mirefall
