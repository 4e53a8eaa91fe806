/*
 * Answers what the game asks of its configuration. The sound tables and the keys are built on
 * first use and held in run state: music comes from a fixed list, effects from a scan of their
 * folder. Language queries search a constant table, so their results stay valid for the whole run.
 * An address is looked for in the run's settings, then in the environment, then in the key store,
 * which the simulator rebuilds from its source before reading it.
 */
#include "base/config/gameSettings.h"

#include "base/assets/archive.h"
#include "base/config/keyStore.h"
#include "base/util/helpers.h"
#include "base/util/state.h"
#include "platform/core/log.h"
#include "platform/system/files.h"
#include "platform/system/run.h"

namespace mirefall::gameSettings {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMusicFolder = "lib/sounds/soundtrack/", kEffectsFolder = "lib/sounds/effects/";

/// A track's key is its file's name without the extension.
constexpr std::string_view kMusicFiles[]{"menu.mp3",    "noZombies.mp3", "brivido.mp3", "obbiettivo.mp3",
                                         "zombies.wav", "chiesa.mp3",    "extra.mp3",   "lv1.mp3",
                                         "lv2.mp3",     "lv3.mp3",       "lv4.mp3",     "lv5.mp3",
                                         "lv6.mp3",     "lv7.mp3",       "xmass.wav"};

/// The keys that are not named after their file. Keys that share one can sound at the same time.
constexpr std::pair<std::string_view, std::string_view> kEffectAliases[]{
    {"crashVetro1", "crashVetro.mp3"},
    {"crashVetro2", "crashVetro.mp3"},
    {"crashVetro3", "crashVetro.mp3"},
    {"cancelloCimitero", "cancelloCimitero1.wav"},
    {"carillon", "carrillon.mp3"},
    {"precaricoTrabocchetto1", "incastro.mp3"},
    {"precaricoTrabocchetto2", "incastro.mp3"},
    {"lapide1", "lapide.mp3"},
};

struct FoundAudioFiles : AudioFiles {
    FoundAudioFiles() {
        for (const std::string_view file : kMusicFiles)
            canzoni[fs::path(file).stem()] = concat(kMusicFolder, file);

        std::error_code ignored;
        // A folder that cannot be opened sets the error code and gives an empty loop, so there are
        // no effects rather than an exception.
        for (const auto& entry : fs::directory_iterator(files::resourceFolder() / kEffectsFolder, ignored)) {
            const fs::path file = entry.path().filename();
            const bool isKnown = effetti.contains(file.stem().string());
            // The folder's order is not defined, yet an mp3 wins over a wav of the same stem: it
            // overwrites a wav met earlier, and a wav met later is skipped as known.
            if (file.extension() == ".mp3" || (file.extension() == ".wav" && !isKnown))
                effetti[file.stem()] = {concat(kEffectsFolder, file.string())};
        }
        // This runs after the scan because an alias is added only if its file's stem was found
        // there.
        for (const auto& [key, file] : kEffectAliases)
            if (effetti.contains(fs::path(file).stem().string()))
                effetti[std::string(key)] = {concat(kEffectsFolder, file)};
    }
};

/// In the simulator a developer edits the keys as plain JSON beside the store.
void rebuildKeyStore() {
    const fs::path source = files::resourceFolder() / keyStore::kSourceName;
    // Without a source the existing store must stay; `build` would replace it with one without
    // keys.
    if (!files::exists(source)) return;
    try {
        keyStore::build(source, files::resourceFolder());
    } catch (const PackError& error) {
        print("ERROR: ", error.what());
    }
}

struct OpenKeyStore {
    OpenKeyStore() {
        print("init gameSettings");
        if (util::isSimulator()) rebuildKeyStore();
        keys = keyStore::read(files::resourceFolder());
    }
    keyStore::Keys keys;
};

std::string environmentName(std::string_view name) {
    std::string words = "MIREFALL_";
    for (const char letter : name) {
        // "storeAndroid" becomes "MIREFALL_store_Android" here and MIREFALL_STORE_ANDROID below.
        // Capitals must be looked for first, while they still mark the words.
        if (letter >= 'A' && letter <= 'Z') words += '_';
        words += letter;
    }
    return util::toUpper(words);
}

}  // namespace

const AudioFiles& audioFiles() {
    return runState<FoundAudioFiles>();
}

const Language* getLang(std::string_view code) {
    // Codes are compared exactly, and "EN" stands in two rows, so it gives the USA one.
    const auto found = std::ranges::find(allLangs, code, &Language::code);
    return found == allLangs.end() ? nullptr : &*found;
}

std::string_view getLangDes(std::string_view code) {
    const Language* language = getLang(code);
    return language ? language->label : "";
}

void init() {
    runState<OpenKeyStore>();
}

std::string key(std::string_view name) {
    const keyStore::Keys& keys = runState<OpenKeyStore>().keys;
    const auto found = keys.find(name);
    return found == keys.end() ? "" : found->second;
}

std::string address(std::string_view name) {
    const auto& given = runOptions().settings;
    // Presence decides, not content: an entry with an empty text ends the search here, as an empty
    // variable does below.
    if (const auto found = given.find(std::string(name)); found != given.end()) return found->second;
    if (const char* value = std::getenv(environmentName(name).c_str())) return value;
    return key(name);
}

std::string storeAddress() {
    return address(util::isAndroid() ? "storeAndroid" : "storeIos");
}

}  // namespace mirefall::gameSettings
