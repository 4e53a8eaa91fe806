// The asset archive, opened plain and enciphered, with every entry fetched.
#include "base/assets/archive.h"

#include "fuzz/fuzz.h"

namespace mirefall::fuzz {

void feedArchive(std::string_view input) {
    const TempFolder folder;
    writeFile(folder.path(), kAssetArchiveName, input);
    for (const bool isCipherOn : {false, true}) {
        const std::optional<Archive> archive =
            Archive::open(folder.path() / kAssetArchiveName, assetArchiveKey(isCipherOn));
        if (!archive) continue;
        for (const std::string& path : archive->paths()) {
            if (!archive->contains(path)) throw FuzzFailure("a listed entry is not contained: " + path);
            const std::optional<std::string> bytes = archive->fetch(path);
            // Enciphered entries may not decipher, but a plain one that was listed is there to read.
            if (!bytes && !isCipherOn && archive->isWhole())
                throw FuzzFailure("an entry of a whole archive is unreadable: " + path);
        }
    }
}

}  // namespace mirefall::fuzz
