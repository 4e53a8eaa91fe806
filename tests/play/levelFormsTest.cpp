// Every written story level in the forms the story does not show: as a survival round, and, where the
// base camp may send the player, with today's mission hidden in it. A minute of each must pass without the
// game missing a key, an object or a picture, and without the hero dying where he stands.
#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/base.h"
#include "pilot/pilot.h"
#include "platform/system/files.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr int kMinute = 3600;
constexpr int kSurvivalRound = 5;
constexpr int kSurvivorMission = 3;
constexpr std::string_view kLevels = "content/lib/src/scenes/livelli/";

// What the loader, the level's commands, survival and the base camp log when a level names something that
// is not there.
constexpr std::string_view kTroubles[] = {
    "names no object",
    "no object is keyed",
    "needs an object keyed",
    "names no sheet",
    "skipped ",
    "has no method",
    "has no \"loop\"",
    "there is no ",
    "arma non trovata",
    "names no friend",
    "has no picture",
    "cannot be a container",
    "malformed level",
    "no verdict is called",
    "no boost started",
    "has nothing to be drawn",
    "unknown ",
    "is out of range",
    "\" is not ",
    "WARNING: ",
    "ERROR: ",
    "livello problematico",
};

// The one warning a level cannot cause: with no account, progress stays on this machine.
constexpr std::string_view kServerOnly = "non salvo sul server";

struct Form {
    int chapter;
    std::string level;
    std::optional<int> mission;  ///< The base camp's kind; none for a survival round.
    friend void PrintTo(const Form& form, std::ostream* out) {
        *out << form.chapter << '/' << form.level
             << (form.mission ? concat(" hosting mission ", *form.mission) : " in survival");
    }
};

nlohmann::json readJson(const std::string& path) {
    return nlohmann::json::parse(files::read(path).value());
}

std::string folderOf(int chapter) {
    return concat(kLevels, chapter, '/');
}

// Every level file of each chapter, in play order where the chapter has one (a level written ahead of its
// place has none yet), then each host with an object to find and with the survivor, whom the level must also
// have room for. A host not written yet has no file.
std::vector<Form> campaignForms() {
    std::vector<Form> forms;
    const nlohmann::json campaign = readJson("content/campaign.json");
    for (const auto& chapter : campaign["chapters"]) {
        const int number = chapter["chapter"];
        const std::filesystem::path folder = folderOf(number);
        if (!std::filesystem::is_directory(folder)) continue;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".json" && entry.path().stem() != "_ordine")
                names.push_back(entry.path().stem());
        std::ranges::sort(names);
        for (const auto& name : names) forms.push_back({number, name, std::nullopt});
        for (const auto& row : chapter["levels"])
            if (row.value("baseCamp", false) && row.contains("file"))
                for (const int mission : {1, kSurvivorMission})
                    forms.push_back({number, row["file"], mission});
    }
    return forms;
}

bool holdsTheMission() {
    return std::ranges::any_of(level().oggetti, [](const Entity* holder) {
        return holder->contenuto && holder->contenuto->chiave == "campobase_";
    });
}

class LevelForms : public testing::TestWithParam<Form> {};

TEST_P(LevelForms, PlayAMinuteWithNothingMissing) {
    const Form& form = GetParam();
    const std::string file = concat(folderOf(form.chapter), form.level, ".json");
    std::string log;
    PilotOptions options;
    options.level = file;
    options.quiet = true;
    options.baseCamp = form.mission;
    if (!form.mission) options.survival = kSurvivalRound;
    std::ostringstream out;
    Pilot pilot(options, out);
    logEvents().printed.add([&log](std::string_view line) { log.append(line) += '\n'; });

    const auto played = [&] {
        pilot.execute("until ready");
        if (form.mission) ASSERT_TRUE(holdsTheMission()) << file << ": no container holds the mission";
        for (int frame = 0; frame < kMinute; frame += 60) {
            pilot.step(60);
            ASSERT_TRUE(currentLevel()) << file << " left the level";
            ASSERT_FALSE(level().gameOverDone || level().dying)
                << file << ": game over after " << frame << " frames";
        }
    };
    try {
        played();
    } catch (const std::exception& error) {
        FAIL() << file << ": " << error.what() << "\n" << log;
    }

    // What the game says of its server before the level loads is no concern of the level's.
    const std::size_t loaded = log.find("level loadeding");
    ASSERT_NE(loaded, log.npos) << file << log;
    std::istringstream lines(log.substr(loaded));
    for (std::string line; std::getline(lines, line);) {
        const auto names = [&line](std::string_view trouble) { return line.find(trouble) != line.npos; };
        if (std::ranges::any_of(kTroubles, names) && !names(kServerOnly))
            ADD_FAILURE() << (names(file) ? "" : file + ": ") << line;
    }
    if (form.mission) {
        EXPECT_THAT(log, testing::HasSubstr("trovato oggetto per nascondere obbiettivo campo base"))
            << file << " has nowhere to hide the mission";
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, LevelForms, testing::ValuesIn(campaignForms()),
                         [](const testing::TestParamInfo<Form>& info) {
                             const Form& form = info.param;
                             const std::string name = concat("ch", form.chapter, '_', form.level);
                             return form.mission ? concat(name, "Camp", *form.mission)
                                                 : concat(name, "Survival");
                         });

}  // namespace
}  // namespace mirefall
