/*
 * Writes and reads the save texts in the documents folder, wrapped in Base64 when the caller asks.
 * `saveText` also returns the text as written, so that a caller can send the same text elsewhere,
 * and `loadText` tells from the first character whether to unwrap.
 */
#include "base/save/loadsave.h"

#include <cstring>

#include "platform/core/log.h"

namespace mirefall {
namespace {

constexpr char kWrapMark = '#';

// Reads `errno`, so it has to follow the failed call directly, before another call can change it.
void printFileError(std::string_view fileName) {
    print("File error: ", fileName, ": ", std::strerror(errno));
}

}  // namespace

std::string puppatore::puppa(std::string_view text) {
    return kWrapMark + encodeBase64(text);
}

std::optional<std::string> puppatore::spuppa(std::string_view text) {
    // A JSON object never starts with "#", so saves written without the wrapping are still read.
    if (!text.starts_with(kWrapMark)) return std::string(text);
    return decodeBase64(text.substr(1));
}

loadsave::Written loadsave::saveText(std::string_view text, std::string_view fileName, bool wrap,
                                     files::Access access) {
    Written written{.text = wrap ? puppatore::puppa(text) : std::string(text)};
    written.ok = files::write(files::documentsFolder() / fileName, written.text, access);
    if (!written.ok) printFileError(fileName);
    return written;
}

std::optional<std::string> loadsave::loadText(std::string_view fileName) {
    if (const auto text = files::read(files::documentsFolder() / fileName)) return puppatore::spuppa(*text);
    printFileError(fileName);
    return std::nullopt;
}

void loadsave::setAside(std::string_view fileName) {
    const std::filesystem::path& folder = files::documentsFolder();
    std::string newName = concat(fileName, ".damaged");
    // Tries "x.damaged", then "x.damaged2", "x.damaged3" and so on, so a file set aside earlier is
    // not overwritten.
    for (int number = 2; files::exists(folder / newName); ++number)
        newName = concat(fileName, ".damaged", number);
    if (files::rename(folder / fileName, folder / newName))
        print(fileName, " cannot be read, and is kept as ", newName, '.');
    else
        printFileError(fileName);
}

}  // namespace mirefall
