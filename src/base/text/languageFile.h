// The language files, and the developer's tools that check them and merge new wordings into them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text/txtMng.h"

namespace mirefall {

namespace txtMng {
/// A language's rows in file order; nothing when it has no file, or a damaged one.
std::optional<std::vector<Battuta>> getModule(std::string_view code);
/// Whether the language has a file to read, damaged or not.
bool hasLanguage(std::string_view code);
/// Prints the first disagreement between neighbouring languages that have a file; true when there is none.
bool checkTranslations();
}  // namespace txtMng

namespace txtSource {
/// Merges "lib/src/translations/rawTable.json" of a resource folder, whose rows have one text column for each
/// language code, into the language files, and then empties it. Throws `PackError`.
void prepare(const std::filesystem::path& resources);
}  // namespace txtSource

}  // namespace mirefall
