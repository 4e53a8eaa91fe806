// The archive format: "BA22", the number of entries in 8 hexadecimal digits, and then for each entry its
// path, its size and its bytes. Every header field ends with a line feed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mirefall {

inline constexpr std::string_view kAssetArchiveName = "data.bin";

/// Something could not be packed; `what()` names the file.
struct PackError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// With a key, payloads are enciphered.
using ArchiveKey = std::optional<std::string>;
/// The key of the asset archive while its cipher is on.
ArchiveKey assetArchiveKey(bool isCipherOn);

class Archive {
public:
    /// Nothing when the file is unreadable or lacks the signature. Of a damaged one, the whole entries
    /// before the damage are usable.
    static std::optional<Archive> open(const std::filesystem::path& file, ArchiveKey key = {});

    bool contains(std::string_view path) const { return entries_.contains(path); }
    std::optional<std::string> fetch(std::string_view path) const;
    /// In alphabetical order.
    std::vector<std::string> paths() const;
    /// Whether it holds as many entries as it announces.
    bool isWhole() const { return isWhole_; }

private:
    struct Place {
        std::uint64_t offset, size;
    };

    std::filesystem::path file_;
    ArchiveKey key_;
    std::map<std::string, Place, std::less<>> entries_;
    bool isWhole_ = true;
};

struct ArchiveEntry {
    std::string path, bytes;
};
/// Replaces `file`, or throws `PackError` and leaves it as it was.
void writeArchive(const std::filesystem::path& file, const std::vector<ArchiveEntry>& entries,
                  const ArchiveKey& key = {});

struct PackOptions {
    bool packAudio = false;
    ArchiveKey key;
};
/// The files of a resource folder that belong in its asset archive, in alphabetical order.
std::vector<std::string> filesToPack(const std::filesystem::path& folder, const PackOptions& options = {});
/// Packs them into the folder's asset archive. Throws `PackError`.
void buildAssetArchive(const std::filesystem::path& folder, const PackOptions& options = {});

}  // namespace mirefall
