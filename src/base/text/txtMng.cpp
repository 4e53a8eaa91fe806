/*
 * Keeps the run's texts in two tables: English as read from its file, and the current language
 * laid over a copy of it. `loadLang` rebuilds the second table, then writes the hero's nickname
 * and curse word into its rows through `setVars`; the lookups read only that table. Because this
 * replaces the placeholders themselves, a changed nickname shows up only after the language is
 * loaded again. Numbered placeholders stay in the rows and are filled for each request by
 * `fillIn`.
 */
#include "base/text/txtMng.h"

#include "base/config/gameSettings.h"
#include "base/save/gameProgress.h"
#include "base/text/languageFile.h"
#include "base/util/helpers.h"
#include "base/util/state.h"

namespace mirefall::txtMng {
namespace {

constexpr std::string_view kEnglish = "EN";
constexpr int kDefaultNickText = 506, kDefaultCurseText = 209;

using Rows = std::unordered_map<int, Battuta>;

/// The first row of an id is the one that counts.
Rows readRows(std::string_view code) {
    // A language without a file gives an empty table, which leaves `loadLang` with plain English.
    Rows rows;
    std::optional<std::vector<Battuta>> file = getModule(code);
    if (!file) {
        print("There are no texts for the language ", code, '.');
        return rows;
    }
    for (Battuta& row : *file) rows.try_emplace(row.index, std::move(row));
    return rows;
}

struct Texts {
    // The tables below are read before this body runs. The check is for the simulator alone and
    // only prints; its result is not used.
    Texts() {
        if (util::isSimulator()) checkTranslations();
    }

    const Rows english = readRows(kEnglish);  ///< Never filled in, so each load starts from the placeholders.
    // Copied from `english`, which must therefore stay declared before it.
    Rows current = english;                   ///< With English in its gaps.
    std::string lang{kEnglish};
};

// On an iOS device the interface language counts, cut at the first hyphen, so "en-GB" is looked up
// as "EN"; elsewhere it is the locale's language. One that is not in the list gives English.
std::string deviceLanguage() {
    const DeviceInfo& info = device::info();
    const bool byInterface = util::isIos() && !util::isSimulator();
    const std::string code =
        selLang(byInterface ? info.uiLanguage.substr(0, info.uiLanguage.find('-')) : info.localeLanguage);
    return code.empty() ? std::string(kEnglish) : code;
}

}  // namespace

std::string loadLang(std::string_view code) {
    Texts& texts = runState<Texts>();
    texts.lang = getLangIdx(code) > 0 ? std::string(code) : deviceLanguage();
    // Starting over from English drops the previous language's rows and brings back the
    // placeholders that `setVars` replaced.
    texts.current = texts.english;
    // A translated row with an empty text leaves the English row in place, speaker and sound
    // included. One whose id English lacks is taken even when empty, so that `hasText` and
    // `getBattuta` still find it.
    if (texts.lang != kEnglish)
        for (auto& [id, row] : readRows(texts.lang))
            if (!row.text.empty() || !texts.english.contains(id)) texts.current[id] = std::move(row);

    Progress& progress = gameProgress::progress();
    // Read after the new table is built, so the default is in the chosen language. It is stored in
    // the progress, and a later change of language keeps it.
    if (progress.nick.empty()) progress.nick = getStory(kDefaultNickText);
    if (progress.curse.empty()) progress.curse = getStory(kDefaultCurseText);
    setVars({{"PLAYER", progress.nick}, {"CURSE", progress.curse}});
    return texts.lang;
}

const std::string& lang() {
    return runState<Texts>().lang;
}

Battuta getBattuta(int id) {
    const Rows& rows = runState<Texts>().current;
    if (const auto found = rows.find(id); found != rows.end()) return found->second;
    reportMissing("text", concat(id));
    return {.index = id, .text = concat('[', id, ']')};
}

std::string getStory(int id) {
    return getBattuta(id).text;
}

bool hasText(int id) {
    return runState<Texts>().current.contains(id);
}

std::string fillIn(std::string_view text, std::initializer_list<std::string> values) {
    // In one pass, so that a value that looks like a placeholder stays as it is.
    std::string filled;
    // Only a single character between braces is recognised, so the highest number is 9, and "{3}"
    // with two values stays as written. For "{1} of {2}" with the values "{2}" and "7" the result
    // is "{2} of 7".
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool isBraced = text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}';
        const int number = isBraced ? text[i + 1] - '0' : 0;
        if (number >= 1 && number <= std::ssize(values)) {
            filled += values.begin()[number - 1];
            // Together with the loop's own step this passes the whole three-character placeholder.
            i += 2;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

// Changes the current rows only. Once a name has been replaced, a second call with another value
// finds nothing left to replace.
void setVars(const std::vector<Variable>& vars) {
    for (const auto& [name, value] : vars) {
        const std::string placeholder = '{' + name + '}';
        for (auto& [id, row] : runState<Texts>().current)
            row.text = util::replaceAll(std::move(row.text), placeholder, value);
    }
}

// The place is the pointer's distance from the start of `allLangs`, plus one, so that any positive
// result means the code was found.
int getLangIdx(std::string_view code) {
    const gameSettings::Language* language = gameSettings::getLang(code);
    return language ? static_cast<int>(language - gameSettings::allLangs.data()) + 1 : -1;
}

std::string selLang(std::string_view code) {
    const std::string capitals = util::toUpper(std::string(code));
    return getLangIdx(capitals) > 0 ? capitals : "";
}

}  // namespace mirefall::txtMng
