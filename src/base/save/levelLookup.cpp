// Finds the file of a story, tutorial or event level.
#include <filesystem>
#include <nlohmann/json.hpp>

#include "base/assets/bundleReader.h"
#include "base/save/gameProgress.h"
#include "base/util/json.h"
#include "base/util/state.h"
#include "platform/core/log.h"

namespace mirefall::gameProgress {
namespace {

constexpr std::string_view kLevelsFolder = "lib/src/scenes/livelli/";

// Reached through `runState`, so the setters below and the lookups share these maps. An entry wins
// over the game's own file and stays until another with the same key replaces it; nothing here
// removes one.
struct Substitutes {
    std::map<std::pair<int, int>, LevelFile> levels;
    std::map<int, LevelFile> events;  ///< By the event's text id.
};

std::string orderPath(int scn) {
    return concat(kLevelsFolder, scn, "/_ordine.json");
}

// The chapter's order file is a JSON list of file names without ".json", and levels count from 1:
// level 3 of chapter 2 takes the name at index 2. Level 0, a level past the end and an entry that
// is not a text give nothing.
std::optional<std::string> storyLevelPath(int scn, int lvl) {
    const Json order = json::parse(assets().fetch(orderPath(scn)).value_or(""));
    if (lvl >= 1 && lvl <= std::ssize(json::list(order)))
        if (const auto name = json::text(order[lvl - 1]))
            return concat(kLevelsFolder, scn, '/', *name, ".json");
    return std::nullopt;
}

// The order of the tests matters: level 0 is the tutorial even in event mode, and in event mode
// `scn` and `lvl` no longer choose the file.
std::optional<std::string> levelPath(int scn, int lvl) {
    if (lvl == 0) return concat(kLevelsFolder, scn, "/tutorial.json");
    if (util::state().isEvento) return concat(kLevelsFolder, "eventi/", util::state().evento, ".json");
    std::optional<std::string> path = storyLevelPath(scn, lvl);
    if (!path) print(orderPath(scn), " names no level ", lvl, '.');
    return path;
}

}  // namespace

std::optional<LevelFile> prendiLivello(int scn, int lvl) {
    const Substitutes& substitutes = runState<Substitutes>();
    // Event mode looks only among the event substitutes, so one set for a story level does not
    // show up in an event.
    if (util::state().isEvento) {
        if (const auto found = substitutes.events.find(util::state().evento);
            found != substitutes.events.end())
            return found->second;
    } else if (const auto found = substitutes.levels.find({scn, lvl}); found != substitutes.levels.end()) {
        return found->second;
    }

    if (const std::optional<std::string> path = levelPath(scn, lvl)) {
        print("livello:\t", *path);
        if (std::optional<std::string> text = assets().fetch(*path))
            return LevelFile{*path, std::move(*text)};
    }
    // Reached both when no path was found and when the path's file could not be fetched.
    print("LIVELLO NON TROVATO");
    for (int i = 0; i < 3; ++i) print(">>>>>>>>>>>>>>>>>>>>>>");
    return std::nullopt;
}

bool hasLevel(int scn, int lvl) {
    if (runState<Substitutes>().levels.contains({scn, lvl})) return true;
    if (!assets().exists(orderPath(scn))) return false;
    // Asks `storyLevelPath` and not `levelPath`, so event mode does not change the answer and a
    // level past the end of the order logs nothing.
    const std::optional<std::string> path = storyLevelPath(scn, lvl);
    return path && assets().exists(*path);
}

bool isOwnLevel(int scn, int lvl) {
    const auto& substitutes = runState<Substitutes>().levels;
    const auto found = substitutes.find({scn, lvl});
    if (found == substitutes.end()) return true;
    const std::optional<std::string> own = levelPath(scn, lvl);
    // Only the file names are compared, so a copy of the level in another folder still counts as
    // the level's own file.
    return own &&
           std::filesystem::path(*own).filename() == std::filesystem::path(found->second.path).filename();
}

void substituteLevel(int scn, int lvl, LevelFile level) {
    runState<Substitutes>().levels[{scn, lvl}] = std::move(level);
}

void substituteEventLevel(int evento, LevelFile level) {
    runState<Substitutes>().events[evento] = std::move(level);
}

}  // namespace mirefall::gameProgress
