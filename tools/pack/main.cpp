// Finishes a resource folder: merges new sheet descriptions into the sprite catalogue, and builds the key
// store and the asset archive when they are out of date.
#include <iostream>

#include "base/assets/archive.h"
#include "base/assets/spriteCreator.h"
#include "base/config/keyStore.h"
#include "platform/core/log.h"
#include "platform/system/files.h"

namespace mirefall {
namespace {

namespace fs = std::filesystem;

// One line for each file. An absent one gets a line too, so that its coming or going changes the
// stamp.
std::string stampOf(const fs::path& file) {
    if (!files::exists(file)) return concat(file, " absent\n");
    return concat(file, ' ', fs::file_size(file), ' ', fs::last_write_time(file).time_since_epoch().count(),
                  '\n');
}

/// Changes whenever an input or an output is added, removed or rewritten.
std::string stampOfAll(const fs::path& resources, const fs::path& keySource) {
    // The outputs are part of the stamp, so deleting or altering one leads to a new build even
    // when no input changed.
    std::string stamp = stampOf(keySource) + stampOf(resources / keyStore::kFileName) +
                        stampOf(resources / kAssetArchiveName);
    for (const std::string& path : filesToPack(resources)) stamp += stampOf(resources / path);
    return stamp;
}

bool pack(const fs::path& resources, const fs::path& keySource) {
    // Comes before the stamp is taken, since merging may change files that are to be packed. A
    // problem ends the run before anything is built.
    const spriteCreator::Report sprites = spriteCreator::execute(resources);
    for (const std::string& problem : sprites.problems) std::cerr << problem << '\n';
    if (!sprites.problems.empty()) return false;
    if (!sprites.merged.empty()) std::cout << "pack: catalogued " << sprites.merged.size() << " sheets\n";

    // Adding "" and taking the parent drops a trailing slash: "/a/res" and "/a/res/" both give
    // "/a/res.packed", which lies beside the folder and not in it.
    const fs::path stampFile = (resources / "").parent_path().string() + ".packed";
    if (files::read(stampFile) == stampOfAll(resources, keySource)) return true;
    keyStore::build(keySource, resources);
    buildAssetArchive(resources);
    // The stamp is taken anew because the build has changed the outputs. It is written last, so a
    // build that throws leaves the old stamp and is tried again next time.
    if (!files::write(stampFile, stampOfAll(resources, keySource)))
        throw PackError("cannot write " + stampFile.string());
    std::cout << "pack: made " << kAssetArchiveName << " and " << keyStore::kFileName << '\n';
    return true;
}

}  // namespace
}  // namespace mirefall

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pack_tool RESOURCES KEYS\n"
                     "KEYS is a JSON object with the keys of outside services; it need not exist.\n";
        return 2;
    }
    try {
        // The exit code is 0 when the folder is finished or was up to date, 1 for problems or an
        // error, and 2 for wrong arguments.
        return mirefall::pack(std::filesystem::absolute(argv[1]), argv[2]) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "pack: " << error.what() << '\n';
        return 1;
    }
}
