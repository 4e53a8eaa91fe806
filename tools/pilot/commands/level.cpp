// Commands that reach into the running level.
#include "world/level.h"

#include <nlohmann/json.hpp>

#include "base/save/gameProgress.h"
#include "pilot/commands/commands.h"

namespace mirefall {
namespace {

void command(Pilot&, Arguments& arguments) {
    if (!currentLevel()) throw PilotFailure("no level is running");
    doOnEnd(arguments.rest());
}

/// Writes keys of the saved progress, as a save names them, over what it holds.
void progress(Pilot&, Arguments& arguments) {
    nlohmann::json merged = nlohmann::json::parse(gameProgress::progress().toJson());
    const auto patch = nlohmann::json::parse(arguments.rest(), nullptr, false);
    if (!patch.is_object()) throw PilotFailure("progress takes a JSON object");
    merged.merge_patch(patch);
    std::vector<std::string> wrongKeys;
    std::optional<Progress> changed = Progress::fromJson(merged.dump(), &wrongKeys);
    if (!changed || !wrongKeys.empty()) throw PilotFailure("progress was given keys of the wrong kind");
    gameProgress::progress() = std::move(*changed);
    // On disk as well, so that a restart finds it.
    gameProgress::save(true);
}

/// Writes keys of the saved settings, as a save names them, over what they hold.
void settings(Pilot&, Arguments& arguments) {
    nlohmann::json merged = nlohmann::json::parse(gameProgress::settings().toJson());
    const auto patch = nlohmann::json::parse(arguments.rest(), nullptr, false);
    if (!patch.is_object()) throw PilotFailure("settings takes a JSON object");
    merged.merge_patch(patch);
    std::optional<Settings> changed = Settings::fromJson(merged.dump());
    if (!changed) throw PilotFailure("settings were given keys of the wrong kind");
    gameProgress::settings() = std::move(*changed);
    // On disk as well, so that a restart finds them.
    gameProgress::saveSettings();
}

/// Writes keys of the hero's saved look, as its file names them, over what it holds.
void look(Pilot&, Arguments& arguments) {
    nlohmann::json merged = nlohmann::json::parse(gameProgress::personaggio().toJson());
    const auto patch = nlohmann::json::parse(arguments.rest(), nullptr, false);
    if (!patch.is_object()) throw PilotFailure("look takes a JSON object");
    merged.merge_patch(patch);
    std::vector<std::string> wrongKeys;
    std::optional<Look> changed = Look::fromJson(merged.dump(), &wrongKeys);
    if (!changed || !wrongKeys.empty()) throw PilotFailure("look was given keys of the wrong kind");
    gameProgress::personaggio() = std::move(*changed);
    gameProgress::savePersonaggio();
}

}  // namespace

CommandTable levelCommands() {
    return {{"command", command}, {"progress", progress}, {"settings", settings}, {"look", look}};
}

}  // namespace mirefall
