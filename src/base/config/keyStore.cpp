/*
 * Writes and reads the archive that carries the service keys. `build` checks the source, encodes
 * its text and stores it as one entry; `read` undoes those steps and keeps the values that can be
 * had as text. Both sides must agree on the entry name and on the `hank` layout.
 */
#include "base/config/keyStore.h"

#include <nlohmann/json.hpp>

#include "base/assets/archive.h"
#include "base/util/json.h"
#include "platform/core/log.h"
#include "platform/system/files.h"

namespace mirefall {
namespace {

constexpr const char* kEntryName = "IconBig.png";

}  // namespace

std::string hank::encode(std::string_view text) {
    std::string odd, even;
    for (std::size_t i = 0; i < text.size(); ++i) (i % 2 == 0 ? odd : even) += text[i];
    return encodeBase64(odd + even);
}

std::optional<std::string> hank::decode(std::string_view text) {
    const std::optional<std::string> halves = decodeBase64(text);
    if (!halves) return std::nullopt;
    const std::size_t secondHalf = (halves->size() + 1) / 2;
    std::string plain;
    // The first half holds the characters at indexes 0, 2, 4 and is the longer one for an odd
    // length. "abcde" is stored as "acebd", so `secondHalf` is 3 and index 3 reads position 1 + 3,
    // the "d".
    for (std::size_t i = 0; i < halves->size(); ++i) plain += (*halves)[i / 2 + i % 2 * secondHalf];
    return plain;
}

void keyStore::build(const std::filesystem::path& source, const std::filesystem::path& folder) {
    const std::string text = files::exists(source) ? files::read(source).value_or("") : "{}";
    // Checking before writing leaves the earlier store untouched when the source is bad.
    if (!json::parse(text).is_object()) throw PackError(source.string() + " does not hold a JSON object");
    writeArchive(folder / kFileName, {{kEntryName, hank::encode(text)}});
}

keyStore::Keys keyStore::read(const std::filesystem::path& folder) {
    if (!files::exists(folder / kFileName)) return {};
    const std::optional<Archive> store = Archive::open(folder / kFileName);
    const std::string entry = store ? store->fetch(kEntryName).value_or("") : "";
    const Json object = json::parse(hank::decode(entry).value_or(""));
    if (!object.is_object()) print("The key store ", kFileName, " is damaged: there are no keys.");
    Keys keys;
    for (const auto& [name, value] : json::object(object).items())
        if (const auto text = json::text(value)) keys[name] = *text;
    return keys;
}

}  // namespace mirefall
