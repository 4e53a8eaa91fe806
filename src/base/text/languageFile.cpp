/*
 * Reads the language files for the game, and compares and updates them for the developer. Reading
 * goes through the asset bundle: `getModule` turns a JSON list into rows, and `checkTranslations`
 * runs it for each listed language and compares neighbours. Merging works on plain files in a
 * resource folder instead, where `prepare` reads a raw table, merges its rows into each language's
 * list by index and writes the lists back. Reading answers a damaged file with a printed line and
 * no rows, while merging throws, so that a damaged file is not overwritten.
 */
#include "base/text/languageFile.h"

#include <nlohmann/json.hpp>

#include "base/assets/bundleReader.h"
#include "base/config/gameSettings.h"
#include "base/util/helpers.h"
#include "base/util/json.h"
#include "platform/system/files.h"

namespace mirefall {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolder = "lib/src/translations/";

std::string pathOf(std::string_view code) {
    return concat(kFolder, "txt_", code, ".json");
}

// A missing key or a value that is neither text nor number gives an empty string; a number gives
// its digits.
std::string textAt(const Json& row, std::string_view key) {
    return json::text(json::at(row, key)).value_or("");
}

struct Translation {
    std::string_view code;
    std::vector<Battuta> rows;
};

// Blanks out the known placeholders and looks for any brace left over, so "{4}" or a lone "{" is
// caught. The blank matters: with nothing in its place, "{{0}1}" would shrink to "{1}" and then
// pass as a placeholder.
bool hasStrayBrace(std::string text) {
    for (const char* placeholder : {"{0}", "{1}", "{2}", "{3}", "{PLAYER}", "{CURSE}"})
        text = util::replaceAll(text, placeholder, " ");
    return text.find_first_of("{}") != text.npos;
}

// A differing row count alone makes the result false, but the shared rows are still walked so that
// the first id out of step is printed too. Rows are compared by position, so the same ids in
// another order also disagree.
bool agree(const Translation& first, const Translation& second) {
    const bool sameCount = first.rows.size() == second.rows.size();
    if (!sameCount)
        print("mancano righe: ", first.code, ": ", first.rows.size(), ", ", second.code, ": ",
              second.rows.size());
    for (std::size_t i = 0; i < std::min(first.rows.size(), second.rows.size()); ++i) {
        const Battuta& row = second.rows[i];
        if (row.index != first.rows[i].index) {
            print("controllo riga per riga fallito. Id non trovato: ", first.rows[i].index, " di ",
                  first.code, " in ", second.code);
            return false;
        }
        if (hasStrayBrace(row.text)) {
            print("problema di parentesi graffe: ", row.index, " in ", second.code, '\n', row.text, '\n',
                  row.text);
            return false;
        }
    }
    return sameCount;
}

// A file that does not exist counts as an empty list, which lets a new language start from
// nothing. One that cannot be read or parsed comes out of `parse` as null and throws.
Json readList(const fs::path& file) {
    if (!files::exists(file)) return Json::array();
    Json rows = json::parse(files::read(file).value_or(""));
    if (!rows.is_array()) throw PackError(file.string() + " is not a JSON list");
    return rows;
}

void writeList(const fs::path& file, const Json& rows) {
    if (!files::write(file, json::dump(rows, true))) throw PackError("cannot write " + file.string());
}

// Updates the row with the same index where it stands, or appends a new one, so existing rows keep
// the order that `agree` relies on. Text, speaker, "PP" and "suono" are overwritten even by an
// empty cell, while an old "ep" survives when the source has none.
void mergeRow(Json& rows, const Json& source, std::string_view code) {
    const Json& index = json::at(source, "index");
    if (!index.is_number()) throw PackError("a row of the source table has no index");
    const auto found =
        std::ranges::find_if(rows, [&](const Json& row) { return json::at(row, "index") == index; });
    // An appended element starts as null and becomes an object with the first assignment by key
    // below.
    Json& row = found == rows.end() ? rows.emplace_back() : *found;
    row["index"] = index;
    row["text"] = textAt(source, code);
    for (const char* key : {"talkerId", "PP", "suono"}) row[key] = textAt(source, key);
    if (const std::string episode = textAt(source, "ep"); !episode.empty()) row["ep"] = episode;
}

}  // namespace

bool txtMng::hasLanguage(std::string_view code) {
    return assets().exists(pathOf(code));
}

std::optional<std::vector<Battuta>> txtMng::getModule(std::string_view code) {
    const std::optional<std::string> bytes = assets().fetch(pathOf(code));
    if (!bytes) return std::nullopt;
    const Json file = json::parse(*bytes);
    if (!file.is_array()) {
        print("The language file ", pathOf(code), " is damaged.");
        return std::nullopt;
    }
    std::vector<Battuta> rows;
    // Rows without a usable index are skipped. The braces fill `Battuta` by position, so their
    // order must follow its fields.
    for (const Json& row : file)
        if (const auto id = json::integer(json::at(row, "index")))
            rows.push_back(
                {*id, textAt(row, "talkerId"), textAt(row, "text"), textAt(row, "PP"), textAt(row, "suono")});
    return rows;
}

bool txtMng::checkTranslations() {
    print("------------------------ TRANSLATIONS CHECK START");
    // The last language that had a file. If the second of three has none, the third is compared
    // with the first.
    std::optional<Translation> previous;
    bool isSound = true;
    for (const gameSettings::Language& language : gameSettings::allLangs) {
        std::optional<std::vector<Battuta>> rows = getModule(language.code);
        if (!rows) continue;
        Translation current{language.code, std::move(*rows)};
        isSound = !previous || agree(*previous, current);
        if (!isSound) break;
        previous = std::move(current);
    }
    print("------------------------ TRANSLATIONS CHECK DONE");
    return isSound;
}

void txtSource::prepare(const fs::path& resources) {
    const fs::path tableFile = resources / kFolder / "rawTable.json";
    const Json rawTable = readList(tableFile);
    // An absent or already emptied table ends the work here, before any language file is touched.
    if (rawTable.empty()) return;
    for (int position = 1; const gameSettings::Language& language : gameSettings::allLangs) {
        // A column name cannot hold "-", so "PT-BR" has the column "PT_BR" and the file "txt_PT-BR.json".
        std::string column(language.code), fileCode(language.code);
        std::ranges::replace(column, '-', '_');
        std::ranges::replace(fileCode, '_', '-');
        const std::string path = pathOf(fileCode);
        Json rows = readList(resources / path);
        // The whole table is merged in memory before the file is written, so a source row without
        // an index throws while this language's file is still as it was.
        for (const Json& source : rawTable) mergeRow(rows, source, column);
        print("lang N^\t", position++, '\t', language.code, '\t', path, '\t', rows.size());
        writeList(resources / path, rows);
    }
    // Emptied only after every language file has been written. If something throws earlier, the
    // table is still there and a second run gives the same rows, since merging goes by index.
    writeList(tableFile, Json::array());
}

}  // namespace mirefall
