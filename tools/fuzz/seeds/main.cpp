// fuzz_seeds RESOURCES OUT: writes seed inputs drawn from the built resources into OUT/<target>/, beside the
// hand-made ones kept under tests/fuzz/seeds/.
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>

#include "base/assets/archive.h"
#include "base/assets/spriteCatalogue.h"
#include "base/util/json.h"
#include "fuzz/fuzz.h"
#include "platform/core/log.h"
#include "platform/system/files.h"

namespace mirefall::fuzz {
namespace {

namespace fs = std::filesystem;

/// Keys of level entries whose texts are level-script commands.
constexpr std::string_view kCommandKeys[] = {"onEnd", "onApri", "onObbiettivo", "azioneIniziale"};

// Answers from the archive when it opens, and from loose files otherwise. Without an archive
// paths() is empty, so writeSeeds draws no level, command or small entry, while the catalogue and
// the texts can still come from the folder.
class Resources {
public:
    explicit Resources(fs::path folder)
        : folder_(std::move(folder)), archive_(Archive::open(folder_ / kAssetArchiveName)) {}

    std::vector<std::string> paths() const {
        return archive_ ? archive_->paths() : std::vector<std::string>();
    }
    // A path the archive lists is answered by the archive alone: if that fetch fails the result is
    // empty, with no second try in the folder. Callers cannot tell an absent file from an empty
    // one.
    std::string fetch(std::string_view path) const {
        if (archive_ && archive_->contains(path)) return archive_->fetch(path).value_or("");
        return files::read(folder_ / path).value_or("");
    }

private:
    fs::path folder_;
    std::optional<Archive> archive_;
};

// Goes down through lists and objects at any depth and takes a text only when it stands directly
// under a command key. {"onEnd": "a", "x": [{"onApri": "b"}]} gives "a" and "b", but {"onEnd":
// ["a"]} gives nothing. The set drops commands that several levels share.
void collectCommands(const Json& value, std::set<std::string>& commands) {
    if (value.is_array())
        for (const Json& element : value) collectCommands(element, commands);
    if (!value.is_object()) return;
    for (const auto& [key, element] : value.items()) {
        if (element.is_string() && std::ranges::find(kCommandKeys, key) != std::end(kCommandKeys))
            commands.insert(element.get<std::string>());
        collectCommands(element, commands);
    }
}

void writeSeeds(const Resources& resources, const fs::path& out) {
    std::set<std::string> commands;
    std::vector<ArchiveEntry> smallEntries;
    int levelCount = 0;
    for (const std::string& path : resources.paths()) {
        const std::string bytes = resources.fetch(path);
        if (path.starts_with("lib/src/scenes/livelli/") && path.ends_with(".json")) {
            // The number follows the order of the archive's paths, not the chapter and level.
            writeFile(out / "level", concat("real-", ++levelCount, ".json"), bytes);
            collectCommands(json::parse(bytes), commands);
        }
        if (path.ends_with(".json") && bytes.size() < 2000 && smallEntries.size() < 6)
            smallEntries.push_back({path, bytes});
    }
    // The set is sorted, so the same resources give each command the same number.
    for (int number = 1; const std::string& command : commands)
        writeFile(out / "commands", concat("real-", number++, ".txt"), command);

    fs::create_directories(out / "archive");
    for (const bool isCipherOn : {false, true}) {
        writeArchive(out / "archive" / (isCipherOn ? "real-enciphered.bin" : "real-plain.bin"), smallEntries,
                     assetArchiveKey(isCipherOn));
    }

    // The whole catalogue, and each of its first entries alone, which are quicker to mutate.
    const std::string catalogue = resources.fetch(kSpriteCataloguePath);
    writeFile(out / "sprites", "real-all.json", catalogue);
    int entryCount = 0;
    const Json parsed = json::parse(catalogue);
    // The count runs on over the objects of the list, so eight entries are taken in all and not
    // eight from each. Each is wrapped again as a list of one object, the shape that the catalogue
    // itself has.
    for (const Json& element : json::list(parsed))
        for (const auto& [key, entry] : json::object(element).items())
            if (++entryCount <= 8)
                writeFile(out / "sprites", concat("real-", entryCount, ".json"),
                          Json::array({{{key, entry}}}).dump());

    const Json english = json::parse(resources.fetch("lib/src/translations/txt_EN.json"));
    writeFile(out / "texts", "real-all.json", english.dump());
    // A short file beside the full one, with at most 20 rows.
    Json firstRows = Json::array();
    for (const Json& row : json::list(english))
        if (firstRows.size() < 20) firstRows.push_back(row);
    writeFile(out / "texts", "real-first.json", firstRows.dump());
}

}  // namespace
}  // namespace mirefall::fuzz

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: fuzz_seeds RESOURCES OUT\n";
        return 2;
    }
    // Files written before an error stay in OUT; the exit code 1 tells that the set may be
    // incomplete.
    try {
        mirefall::fuzz::writeSeeds(mirefall::fuzz::Resources(argv[1]), argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "fuzz_seeds: " << error.what() << '\n';
        return 1;
    }
}
