/*
 * Converts exported sheet descriptions into entries of the form that the sprite catalogue is
 * loaded from. `execute` merges one description after another into the catalogue in memory, saves
 * it once, and then deletes the merged sources. `entryOf` builds the entry for a sheet, and
 * `animationOf` each of its animations from a tag whose name doubles as a list of settings. A
 * `BadDescription` costs just the one file and ends up in the report, whereas a `PackError` ends
 * the run.
 */
#include "base/assets/spriteCreator.h"

#include <cstring>
#include <nlohmann/json.hpp>

#include "base/assets/archive.h"
#include "base/assets/spriteCatalogue.h"
#include "base/util/helpers.h"
#include "base/util/json.h"
#include "platform/core/log.h"
#include "platform/system/files.h"

namespace mirefall::spriteCreator {
namespace {

namespace fs = std::filesystem;

constexpr int kDefaultTimeMs = 1000;
/// Names this short are no description ("a.json" is the shortest there is).
constexpr std::size_t kShortestName = 6;

struct BadDescription : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws where the catalogue's own reader would fall back to 0, so an incomplete description is
// reported and does not become a damaged entry.
int integerAt(const Json& object, std::string_view key) {
    if (const auto value = json::integer(json::at(object, key))) return *value;
    throw BadDescription(concat("it lacks the number \"", key, '"'));
}

std::string textAt(const Json& object, std::string_view key) {
    if (const auto value = json::text(json::at(object, key))) return *value;
    throw BadDescription(concat("it lacks the text \"", key, '"'));
}

/// A tag's name carries the animation's settings: "name=die,repeat=1,time=600".
std::map<std::string, std::string> settingsOf(const std::string& tagName) {
    // A piece without "=" sets nothing. A tag called just "idle" therefore gives an empty map, and
    // `animationOf` falls back to the whole tag name. When a setting is repeated, the last one
    // wins.
    std::map<std::string, std::string> settings;
    for (const std::string& piece : util::mysplit(tagName, ","))
        if (const auto pair = util::mysplit(piece, "="); pair.size() >= 2) settings[pair[0]] = pair[1];
    return settings;
}

// Finds the frames in one of three ways, and the result counts from 1 while the tag's "from" and
// "to" count from 0. For a tag from 10 to 13, the plain range gives 11, 12, 13 and 14;
// "frames$=1.3" counts from the start of the tag and gives 11 and 13; "frames=1.3" counts from the
// start of the sheet and gives 1 and 3. "frames$" wins when both are set.
std::vector<int> framesOf(const Json& tag, const std::map<std::string, std::string>& settings,
                          int numFrames) {
    std::vector<int> frames;
    const auto add = [&](int frame) {
        if (frame < 1 || frame > numFrames)
            throw BadDescription("the tag " + textAt(tag, "name") + " names a frame that the sheet lacks");
        frames.push_back(frame);
    };
    const auto addListed = [&](const std::string& list, int offset) {
        // The list is split at dots because commas already separate the settings.
        for (const std::string& number : util::mysplit(list, ".")) {
            const std::optional<int> frame = json::integer(number);
            // A piece that is no integer is passed on as 0, which `add` refuses, so a typing error
            // rejects the description.
            add(frame ? *frame + offset : 0);
        }
    };
    if (settings.contains("frames$"))
        addListed(settings.at("frames$"), integerAt(tag, "from"));
    else if (settings.contains("frames"))
        addListed(settings.at("frames"), 0);
    else
        for (int frame = integerAt(tag, "from"); frame <= integerAt(tag, "to"); ++frame) add(frame + 1);
    // Reached, for example, by a range whose "to" lies before its "from".
    if (frames.empty()) throw BadDescription("the tag " + textAt(tag, "name") + " has no frames");
    return frames;
}

Json animationOf(const Json& tag, int numFrames) {
    auto settings = settingsOf(textAt(tag, "name"));
    // These are defaults: `emplace` leaves what the name has set.
    settings.emplace("name", textAt(tag, "name"));
    // Kept as text like the settings from the name; the numbers are converted once the defaults
    // are in.
    settings.emplace("time", concat(kDefaultTimeMs));
    settings.emplace("repeat", "0");
    settings.emplace("direction", json::text(json::at(tag, "direction")).value_or("forward"));

    std::vector<int> frames = framesOf(tag, settings, numFrames);
    std::string direction = settings["direction"];
    if (direction == "pingpong") direction = "bounce";
    // The catalogue knows just forward and bounce, so a reversed animation is stored as a forward
    // one with its frames turned round: 5, 6, 7 becomes 7, 6, 5.
    if (direction == "reverse") {
        std::ranges::reverse(frames);
        direction = "forward";
    }
    Json animation{{"name", settings["name"]}, {"frames", frames}, {"loopDirection", direction}};
    if (const auto time = util::toNumber(settings["time"])) animation["time"] = *time;
    if (const auto repeat = json::integer(settings["repeat"])) animation["loopCount"] = *repeat;
    // A single frame has nothing to repeat, so this overrides whatever the tag's name asked for.
    if (frames.size() == 1) animation["loopCount"] = 1;
    return animation;
}

Json entryOf(const Json& description) {
    const Json& frames = json::at(description, "frames");
    // Both an object and an array will do, since `front` and `size` work on either.
    if (!frames.is_structured() || frames.empty()) throw BadDescription("it is not JSON that lists frames");
    // The size of the first frame stands for all of them.
    const Json& frame = json::at(frames.front(), "frame");
    const Json& meta = json::at(description, "meta");
    const Json& tags = json::list(json::at(meta, "frameTags"));
    // A tag named "main" marks a sheet without animations. Its entry is returned below with no
    // "animations" list, and any other tags it has are passed over.
    const bool isPlain =
        std::ranges::any_of(tags, [](const Json& tag) { return textAt(tag, "name") == "main"; });
    const int numFrames = static_cast<int>(frames.size());

    Json entry{{"width", integerAt(frame, "w")},
               {"height", integerAt(frame, "h")},
               {"numFrames", numFrames},
               {"sheetContentWidth", integerAt(json::at(meta, "size"), "w")},
               {"sheetContentHeight", integerAt(json::at(meta, "size"), "h")},
               {"spriteType", isPlain ? "main" : "custom"},
               {"layersCount", 1},
               {"layers", Json::array()}};
    for (const Json& layer : json::list(json::at(meta, "layers")))
        entry["layers"].push_back(textAt(layer, "name"));
    if (isPlain) return entry;
    entry["animations"] = Json::array();
    for (const Json& tag : tags)
        if (textAt(tag, "name") != "custom") entry["animations"].push_back(animationOf(tag, numFrames));
    return entry;
}

// The entry and its key are worked out before the catalogue is touched, so a description that
// throws leaves it unchanged. An earlier entry for the same sheet has to go, because loading keeps
// the first of two with the same key; the new one is added at the end.
void merge(Json& catalogue, const Json& description) {
    Json entry = entryOf(description);
    const std::string key = textAt(json::at(description, "meta"), "image");
    const auto earlier =
        std::ranges::find_if(catalogue, [&](const Json& element) { return element.contains(key); });
    if (earlier != catalogue.end()) catalogue.erase(earlier);
    catalogue.push_back(Json::object({{key, std::move(entry)}}));
}

Json readCatalogue(const fs::path& file) {
    // Only a catalogue that does not exist is started afresh. One that is there but unreadable
    // throws, since carrying on would overwrite it with nothing but the new entries.
    if (!files::exists(file)) {
        print("spritesData created from zero");
        return Json::array();
    }
    Json catalogue = json::parse(files::read(file).value_or(""));
    if (!catalogue.is_array()) throw PackError("the sprite catalogue " + file.string() + " cannot be read");
    print("spritesData loaded");
    return catalogue;
}

}  // namespace

Report execute(const fs::path& resources) {
    const fs::path folder = resources / kSpritesFolder / "raw",
                   catalogueFile = resources / kSpriteCataloguePath;
    // The set puts the names in order, so when two descriptions are for the same sheet, the one
    // whose name sorts last prevails on every run.
    std::set<std::string> names;
    std::error_code ignored;
    // With the error code, a folder that is absent yields no names instead of an exception, and
    // the report comes back empty.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored))
        if (const std::string name = entry.path().filename();
            name.size() >= kShortestName && !name.starts_with('.'))
            names.insert(name);

    Report report;
    if (names.empty()) return report;
    Json catalogue = readCatalogue(catalogueFile);
    for (const std::string& name : names) {
        print("processing file: ", name);
        try {
            merge(catalogue, json::parse(files::read(folder / name).value_or("")));
            // Reached only if `merge` did not throw, which keeps rejected descriptions off the
            // list of files to delete.
            report.merged.push_back(name);
        } catch (const BadDescription& problem) {
            report.problems.push_back(concat((folder / name).string(), ": ", problem.what()));
        }
    }
    if (report.merged.empty()) return report;
    if (!files::write(catalogueFile, json::dump(catalogue, true)))
        throw PackError(concat("cannot write ", catalogueFile.string(), ": ", std::strerror(errno)));
    // Deleting waits until the catalogue is saved. If the write fails, the descriptions are all
    // still there for another run.
    for (const std::string& name : report.merged) {
        print("removing: ", (folder / name).string());
        files::remove(folder / name);
    }
    return report;
}

}  // namespace mirefall::spriteCreator
