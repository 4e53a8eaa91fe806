// Moves the player's data to and from the save files and the game server.
#include <algorithm>

#include "base/save/fields.h"
#include "base/save/gameProgress.h"
#include "base/save/loadsave.h"
#include "base/server/tambAPI.h"
#include "base/util/helpers.h"
#include "base/util/state.h"
#include "platform/core/log.h"

namespace mirefall::gameProgress {
namespace {

constexpr std::string_view kProgressFile = "gameProgress.txt", kSettingsFile = "settings.txt",
                           kLookFile = "personaggio.txt";

struct Persistence {
    bool areSettingsLoaded = false;
    Action onDataChanged;
};

template <class Record>
std::optional<Record> readRecord(std::string_view fileName) {
    // A file that cannot be loaded becomes an empty text, which is no JSON object, so absent and
    // damaged files both give nothing.
    return Record::fromJson(loadsave::loadText(fileName).value_or(""));
}

template <class Record>
std::optional<Record> readOrSetAside(std::string_view fileName) {
    std::optional<Record> record = readRecord<Record>(fileName);
    // Only the file's existence tells a damaged save from a first start, where there is nothing to
    // set aside.
    if (!record && util::fileExists(fileName)) loadsave::setAside(fileName);
    return record;
}

template <class Record>
loadsave::Written writeRecord(const Record& record, std::string_view fileName,
                              files::Access access = files::Access::everyone) {
    // `criptaSalvataggi` matters only for writing: `loadText` recognises either form, so files
    // written before the switch changed still load.
    return loadsave::saveText(record.toJson(), fileName, util::state().criptaSalvataggi, access);
}

void considerServerCopy(std::string_view wrapped, bool controllaTs) {
    const std::string text = puppatore::spuppa(wrapped).value_or("");
    std::vector<std::string> wrongKeys;
    std::optional<Progress> copy = Progress::fromJson(text, &wrongKeys);
    if (!copy) return print("The server's copy of the progress cannot be read, and is ignored.");

    // Over the defaults a missing counter would pass for 0.
    std::optional<std::int64_t> ts;
    Fields::read(text, [&](Fields& field) { field("ts", ts); });
    // A copy is decoded over the defaults, so that one written before a key existed still counts; but one
    // with values of the wrong kind, or with no levels at all, is no save and would reset the game.
    const std::vector<std::string> missing = Progress::missingKeys(text);
    const bool lacksLevels = std::ranges::find(missing, "lvls") != missing.end();
    // A copy without a counter skips this test; it is refused below, after the comparison has been
    // logged.
    if (ts && (!wrongKeys.empty() || lacksLevels))
        return print("The server's copy of the progress is damaged at \"",
                     wrongKeys.empty() ? std::string("lvls") : wrongKeys.front(), "\", and is ignored.");
    print("################################################### confronto\t", std::boolalpha, controllaTs,
          '\t', ts ? concat(*ts) : "none", '\t', progress().ts);
    // With `controllaTs` and a local counter of 12, a copy at 12 is refused and one at 13 is
    // taken. Without it, a copy with any counter is taken, even a lower one.
    if (!ts || (controllaTs && *ts <= progress().ts)) return;
    print("sovrascrivo i dati locali");
    // Replaces the whole record, counter included: after taking a copy at 13 the next save is
    // number 14.
    progress() = std::move(*copy);
}

}  // namespace

void loadSettings() {
    // The flag is set before the file is read, so a later call cannot overwrite settings that have
    // changed in memory since.
    if (std::exchange(runState<Persistence>().areSettingsLoaded, true)) return;
    settings() = readOrSetAside<Settings>(kSettingsFile).value_or(Settings());
}

bool saveSettings() {
    // This record holds `chiaveAPI`, and unlike the progress and the look it is written with
    // `ownerOnly`.
    return writeRecord(settings(), kSettingsFile, files::Access::ownerOnly).ok;
}

void loadPersonaggio() {
    // When nothing can be read the current look stays as it is, whereas `loadSettings` and `load`
    // fall back to fresh data.
    if (const std::optional<Look> look = readOrSetAside<Look>(kLookFile)) personaggio() = *look;
}

bool savePersonaggio() {
    return writeRecord(personaggio(), kLookFile).ok;
}

std::string getPersonaggioFileName() {
    return std::string(kLookFile);
}

void load() {
    print("############################### CARICO FILE LOCALE");
    if (std::optional<Progress> saved = readOrSetAside<Progress>(kProgressFile))
        progress() = std::move(*saved);
    else
        newGame();
    // Must come after the local read, since the server's copy is compared with the counter that
    // the file or `newGame` has just set.
    caricaDalServer(true);
}

std::optional<Progress> readSaveData() {
    // Neither sets a damaged file aside nor touches `progress()`.
    return readRecord<Progress>(kProgressFile);
}

bool save(bool skipServer) {
    // Counted before writing, so that the file and the upload carry the same number. A failed
    // write does not take it back, and the upload still goes out.
    ++progress().ts;
    const loadsave::Written written = writeRecord(progress(), kProgressFile);
    print("SAVing TMP:\t", std::boolalpha, written.ok);
    // Sends the text just as it was written, wrapped or not; `considerServerCopy` unwraps it when
    // it comes back.
    if (!skipServer) tambAPI::postProgressi(written.text, personaggio(), progress().ts);
    return written.ok;
}

void caricaDalServer(bool controllaTs, Action onNoAnswer) {
    print(">>>>>>>>>>>>>>>>>>>>> carico game progress da server");
    tambAPI::getProgressi(
        [controllaTs](const std::optional<std::string>& copy) {
            if (copy) considerServerCopy(*copy, controllaTs);
            // Runs for an answer without a copy and for a refused copy too. The action is looked
            // up only now, so one set after the request was sent is the one that runs.
            onDataChanged()();
        },
        std::move(onNoAnswer));
}

Action& onDataChanged() {
    return runState<Persistence>().onDataChanged;
}

}  // namespace mirefall::gameProgress
