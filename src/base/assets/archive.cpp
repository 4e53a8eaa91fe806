/*
 * Packs a resource folder into one file and reads single entries back out of it.
 * `buildAssetArchive` gathers the files that `filesToPack` names and hands them to `writeArchive`,
 * whose headers `Archive::open` later walks through. Opening records just the place of each
 * payload; `fetch` goes back to the file for the bytes and deciphers them when there is a key. The
 * layout is spelled out once in the writer and once in the reader, so a change to one needs the
 * same change in the other.
 */
#include "base/assets/archive.h"

#include <charconv>
#include <cstring>
#include <fstream>
#include <iomanip>

#include "base/config/keyStore.h"
#include "base/util/helpers.h"
#include "platform/core/log.h"
#include "platform/system/files.h"

namespace mirefall {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSignature = "BA22";
constexpr int kCountDigits = 8;
constexpr int kMaxHeaderLineBytes = 4096;

/// It ships inside the program, so it only keeps the idle curious out.
constexpr const char* kAssetKey = "48113";

constexpr std::string_view kUnpackedExtensions[]{".txt",    ".cpp",      ".h",   ".zip", ".ico",
                                                 ".string", ".settings", ".php", ".tmp"};
constexpr std::string_view kAudioExtensions[]{".mp3", ".wav"};
// The archive lies in the very folder it is built from. Without its name here, the next build
// would pack the last one.
constexpr std::string_view kUnpackedNames[]{kAssetArchiveName, keyStore::kFileName, keyStore::kSourceName};

std::optional<std::string> readLine(std::istream& in) {
    char line[kMaxHeaderLineBytes];
    // Meeting the end of the file before a line feed means that the header was cut off, so the
    // partial line is refused.
    if (!in.getline(line, sizeof line) || in.eof()) return std::nullopt;
    return line;
}

std::optional<std::uint64_t> readNumber(std::istream& in, int base) {
    const std::string line = readLine(in).value_or("");
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), number, base);
    // The whole line has to be digits of the base: "12x" and an empty line both give nothing.
    if (error != std::errc() || end != line.data() + line.size()) return std::nullopt;
    return number;
}

bool belongsInArchive(const fs::path& file, const PackOptions& options) {
    const std::string extension = file.extension();
    if (util::isContained(kAudioExtensions, extension)) return options.packAudio;
    return !util::isContained(kUnpackedExtensions, extension) &&
           !util::isContained(kUnpackedNames, file.filename().string());
}

}  // namespace

ArchiveKey assetArchiveKey(bool isCipherOn) {
    return isCipherOn ? ArchiveKey(kAssetKey) : std::nullopt;
}

std::optional<Archive> Archive::open(const fs::path& file, ArchiveKey key) {
    std::error_code error;
    const std::uint64_t fileSize = fs::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    if (error || readLine(in) != kSignature) return std::nullopt;
    const std::optional<std::uint64_t> count = readNumber(in, 16);
    if (!count) return std::nullopt;

    Archive archive;
    archive.file_ = file;
    archive.key_ = std::move(key);
    for (std::uint64_t i = 0; i < *count; ++i) {
        const std::optional<std::string> path = readLine(in);
        const std::optional<std::uint64_t> size = readNumber(in, 10);
        const auto offset = static_cast<std::uint64_t>(in.tellg());
        // Comparing the size with what is left, instead of adding it to the offset, keeps a huge
        // size from wrapping round. In a file of 100 bytes with a payload that starts at 60, sizes
        // up to 40 pass.
        archive.isWhole_ = path && size && *size <= fileSize - offset;
        if (!archive.isWhole_) break;
        archive.entries_.emplace(*path, Place{offset, *size});
        in.seekg(offset + *size);
    }
    return archive;
}

std::optional<std::string> Archive::fetch(std::string_view path) const {
    const auto found = entries_.find(path);
    if (found == entries_.end()) return std::nullopt;
    std::string bytes(found->second.size, '\0');
    std::ifstream in(file_, std::ios::binary);
    // A read that comes up short sets the fail bit and gives nothing, while an entry of size 0
    // gives an empty string.
    if (!in.seekg(found->second.offset).read(bytes.data(), bytes.size())) return std::nullopt;
    if (key_) return decipher(bytes, *key_);
    return bytes;
}

std::vector<std::string> Archive::paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, place] : entries_) paths.push_back(path);
    return paths;
}

void writeArchive(const fs::path& file, const std::vector<ArchiveEntry>& entries, const ArchiveKey& key) {
    // `setw` pads just the next value, the count: 26 entries are written as 0000001a.
    std::string archive =
        concat(kSignature, '\n', std::hex, std::setfill('0'), std::setw(kCountDigits), entries.size(), '\n');
    for (const auto& [path, bytes] : entries) {
        if (path.find('\n') != path.npos)
            throw PackError("cannot pack " + path + ": its name holds a line break");
        // The size in the header is that of the payload as stored, after enciphering, because
        // `open` skips by it to reach the next entry.
        const std::string payload = key ? encipher(bytes, *key) : bytes;
        archive += concat(path, '\n', payload.size(), '\n');
        archive += payload;
    }
    if (!files::write(file, archive))
        throw PackError(concat("cannot write ", file.string(), ": ", std::strerror(errno)));
}

std::vector<std::string> filesToPack(const fs::path& folder, const PackOptions& options) {
    std::vector<std::string> paths;
    try {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            // A dangling link is listed, so that packing fails on it and does not quietly leave it out.
            if ((entry.is_regular_file() || !entry.exists()) && belongsInArchive(entry.path(), options))
                paths.push_back(entry.path().lexically_relative(folder).generic_string());
        }
    } catch (const fs::filesystem_error& error) {
        throw PackError(error.what());
    }
    // Directory iteration has no set order; sorting lists the same files the same way in every
    // build.
    std::ranges::sort(paths);
    return paths;
}

// Every file is read before the archive is written, so one that cannot be read stops the build
// with the earlier archive still in place.
void buildAssetArchive(const fs::path& folder, const PackOptions& options) {
    std::vector<ArchiveEntry> entries;
    for (const std::string& path : filesToPack(folder, options)) {
        std::optional<std::string> bytes = files::read(folder / path);
        if (!bytes) throw PackError(concat("cannot read ", path, ": ", std::strerror(errno)));
        entries.push_back({path, std::move(*bytes)});
    }
    writeArchive(folder / kAssetArchiveName, entries, options.key);
}

}  // namespace mirefall
