/*
 * Checks that progress, settings and looks survive failed writes, damaged files and odd values,
 * and that the rules built on them hold: stars, chapters, battery and level lookup. Most tests put
 * a file in the documents folder or save one, load it again and compare what is in memory. The
 * state is shared by the whole run, so restart() stands between a save and a load wherever the
 * values must come from disk. Records are also decoded directly with fromJson(), which gives
 * nothing for text it cannot parse.
 */
#include <nlohmann/json.hpp>

#include "base/save/basicsettings.h"
#include "base/save/battery.h"
#include "base/save/loadsave.h"
#include "base/util/json.h"
#include "baseFixture.h"
#include "support/fullDisk.h"

namespace mirefall {
namespace {

using namespace gameProgress;
using SaveTest = BaseFixture;

TEST_F(SaveTest, ASaveThatFailsHalfWayLeavesTheEarlierOne) {
    const auto saveAll = [](int mark) {
        progress().money = settings().volumeEff = personaggio().barba = mark;
        // The three results add up: 3 means that all the files were written, 0 that none was.
        return save() + saveSettings() + savePersonaggio();
    };
    EXPECT_EQ(saveAll(3), 3);
    const int saved = [&] {
        // The full disk lasts only as long as this block, so the later checks and loads work
        // normally.
        const FullDisk disk(40);
        return saveAll(4);
    }();
    EXPECT_EQ(saved, 0);
    EXPECT_TRUE(logged("File error: gameProgress.txt"));
    EXPECT_FALSE(util::fileExists("gameProgress.txt.tmp"));

    // Memory still holds the 4s that could not be saved; after the restart a 3 can come only from
    // the files.
    restart();
    loadSettings();
    loadPersonaggio();
    load();
    EXPECT_EQ(concat(progress().money, settings().volumeEff, personaggio().barba), "333");
}

TEST_F(SaveTest, SettingsAreWrappedAndPrivate) {
    putDocument("settings.txt", "{}");
    putDocument("settings.txt.tmp", "left by a crash");
    ASSERT_TRUE(saveSettings());
    using std::filesystem::perms;
    // Both files put there above were made without these permissions, so the save may not simply
    // keep the mode of a file it finds.
    EXPECT_EQ(std::filesystem::status(documents.path() / "settings.txt").permissions(),
              perms::owner_read | perms::owner_write);
    EXPECT_TRUE(document("settings.txt").starts_with("#ey"));
}

TEST_F(SaveTest, AnUnreadableSaveIsSetAsideAndNeverOverwritten) {
    // An empty file, JSON that is no record, a wrapping that cannot be undone, a cut record, and
    // 200,000 open brackets, which would exhaust the stack of a parser that recurses once for
    // each.
    const std::string bad[]{"", "null", "5", "#!!", R"({"money":9)", std::string(200'000, '[')};
    for (int number = 1; const std::string& text : bad) {
        putDocument("gameProgress.txt", text);
        load();
        // This save would destroy the unreadable file if load() had left it in its place.
        save();
        EXPECT_EQ(progress().money, 100);
        // The first file gets the bare suffix, the next ones 2 to 6, so none set aside earlier is
        // replaced.
        EXPECT_EQ(document(concat("gameProgress.txt.damaged", number > 1 ? concat(number) : "")), text);
        ++number;
    }
}

TEST_F(SaveTest, TruncatedOrGarbledRecordsNeverBreakTheInvariants) {
    const std::string whole =
        Progress{.lvls = {{1, 2}, {3}}, .obs = {{"A", {4, 2}}}, .pot = {{"gittata", 1}}}.toJson();
    // No shorter piece of the record may pass for a whole one. Then each byte in turn becomes a
    // digit, a minus, a quote, a bracket, a zero byte or a byte that is not valid UTF-8. Where the
    // result still loads, there must be a chapter, the current one must lie from 1 to 5, and the
    // record must save and load again.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        EXPECT_FALSE(Progress::fromJson(whole.substr(0, at)));
        for (const char letter : {'9', '-', '"', ']', '\0', '\xff'}) {
            const std::optional<Progress> garbled =
                Progress::fromJson(std::string(whole).replace(at, 1, 1, letter));
            if (!garbled) continue;
            EXPECT_TRUE(!garbled->lvls.empty() && garbled->currScn >= 1 && garbled->currScn <= 5);
            EXPECT_TRUE(Progress::fromJson(garbled->toJson()));
        }
    }
}

TEST_F(SaveTest, CutOrGarbledSettingsAndLooksLoadAsTheirDefaults) {
    // Values unlike the defaults, so that a file that fell back to them can be told from one that
    // loaded.
    settings().volumeEff = personaggio().barba = 3;
    basicsettings::settings().notificheOn = 1;
    ASSERT_TRUE(saveSettings() && savePersonaggio());
    basicsettings::save();
    const std::string names[]{"settings.txt", "personaggio.txt", "basicsettings"};
    std::vector<std::string> wholes;
    for (const std::string& name : names) wholes.push_back(document(name));

    for (std::size_t file = 0; file < std::size(names); ++file) {
        const std::string& whole = wholes[file];
        for (const std::string& bad : {whole.substr(0, 1), whole.substr(0, whole.size() / 2),
                                       whole.substr(0, whole.size() - 4), "#" + whole, whole + "}"}) {
            // The three files are made whole before one is damaged, so the other two show that
            // damage does not spread.
            for (std::size_t other = 0; other < std::size(names); ++other)
                putDocument(names[other], wholes[other]);
            putDocument(names[file], bad);
            restart();
            loadSettings();
            loadPersonaggio();
            basicsettings::load();
            SCOPED_TRACE(names[file] + " holding " + bad);
            EXPECT_EQ(settings().volumeEff, file == 0 ? Settings().volumeEff : 3);
            EXPECT_EQ(personaggio().barba, file == 1 ? Look().barba : 3);
            EXPECT_EQ(basicsettings::settings().notificheOn, file == 2 ? std::nullopt : std::optional(1));
        }
    }
}

TEST_F(SaveTest, OddValuesAreDecodedOverTheDefaults) {
    // Text that is no number leaves money at 100, while "250" is read as 250. Chapter 9 is brought
    // down to 5, the empty `lvls` still gets one chapter, and the missing entries of `res` are 0.
    // The 40 in `obs` is capped at 9, and B, which is no pair, is dropped.
    const Progress p = Progress::fromJson(R"({"money":"lots","exp":"250","kills":1e99,"currScn":9,"lvls":[],
        "chats":[],"skins":{},"res":[5],"fugaOn":1,"notato":-2,"obs":{"A":[3,40],"B":7}})")
                           .value();
    EXPECT_EQ(concat(p.money, ' ', p.exp, ' ', p.currScn, ' ', p.notato, ' ', p.res[0], p.res[5]),
              "100 250 5 -2 50");
    EXPECT_GT(p.kills, 0);
    EXPECT_EQ(p.lvls.size(), 1u);
    EXPECT_TRUE(p.fugaOn);
    EXPECT_EQ(p.obs, (ByName<ObjectiveProgress>{{"A", {3, 9}}}));
    EXPECT_TRUE(logged("\"money\" holds the wrong kind"));

    // Without a `flags` entry the default, true, stays. Once the entry is there, even as the wrong
    // kind, a name it lacks counts as false.
    EXPECT_TRUE(Settings::fromJson("{}")->flags.chiediRecensione);
    EXPECT_FALSE(Settings::fromJson(R"({"flags":[]})")->flags.chiediRecensione);
    EXPECT_EQ(Look::fromJson(R"({"busto":3})")->gambe, 1);
    EXPECT_EQ(Settings::fromJson(R"({"campoBase":{"tipo":9}})")->campoBase.tipo, 4) << "there are four kinds";
}

TEST_F(SaveTest, KnownAndUnknownKeysComeBackUnchanged) {
    // Goes through the keys of the first text, so the second may have more. JSON holds 1 and true
    // for different values, so a flag must also come back in the form it had.
    const auto expectKept = [](const Json& saved, const std::string& savedAgain) {
        const Json again = Json::parse(savedAgain);
        for (const auto& [key, value] : saved.items()) EXPECT_EQ(json::at(again, key), value) << key;
    };
    const Json p =
        Json::parse(R"({"future":{"a":[1,null]},"pot_fucile":2,"obs":{"A":[3,2]},"armi":{"fucile":0},
        "scelte":{"12":0},"vita":6,"perc":12.5,"lastBat":1718452800,"leva":1,"nick":"Zoë","zs":[4,1]})");
    expectKept(p, Progress::fromJson(p.dump())->toJson());
    const Json s =
        Json::parse(R"({"vibra":0,"notifiche":1,"tutorial":1,"immo":true,"flags":{"chiediNotifiche":1},
        "campoBase":{"gg":2,"tipo":3,"scn":1,"lvl":4,"more":true},"offertaDelGiorno2":{"codice":"x","giorno":"g"}})");
    expectKept(s, Settings::fromJson(s.dump())->toJson());

    // The flat key pot_fucile is read as the upgrade named fucile.
    EXPECT_EQ(Progress::fromJson(p.dump())->upgrade("fucile"), 2);
    for (const char* absent : {"tutorial", "chiaveAPI", "offertaDelGiorno1"})
        EXPECT_FALSE(Json::parse(Settings().toJson()).contains(absent));

    putDocument("basicsettings", R"({"other":2})");
    basicsettings::settings().notificheOn = 1;
    basicsettings::save();
    EXPECT_EQ(document("basicsettings"), R"({"notificheOn":1,"other":2})");
}

TEST_F(SaveTest, FlagsByNameReachMembersAndNewKeysButNothingElse) {
    // One name is a member, one is new and one is a number. The last must not be turned into a
    // flag: money stays at 100.
    for (const char* key : {"fugaOn", "leva", "money"}) progress().setFlag(key);
    const Progress saved = Progress::fromJson(progress().toJson()).value();
    EXPECT_TRUE(saved.fugaOn && saved.flag("fugaOn") && saved.flag("leva"));
    EXPECT_FALSE(saved.flag("porta"));
    EXPECT_EQ(saved.money, 100);
}

TEST_F(SaveTest, StarsUnlockChaptersAndFriends) {
    progress().lvls[0] = {3, 1, 2, 0, 1};
    // Level 4 has no stars, so the row of finished levels ends at 3, whatever level 5 holds.
    EXPECT_EQ(getLastLvl(), (StoryPoint{1, 3}));
    EXPECT_FALSE(getLvl(2, 1) || getLvl(1, 0) || aggiornaLivello(2));
    EXPECT_TRUE(aggiornaLivello(4));
    // The five entries make 3 + 1 + 2 + 0 + 1 = 7; the accepted update brings one more.
    EXPECT_EQ(progress().stelle, 8);
    calcolaScenario();
    EXPECT_EQ(getLastScn(), 1);

    // Finishes one chapter in each round; calcolaScenario() then opens the next, which is
    // `lvls.back()` in the following round. Larsen's chat opens with the tenth level of chapter 3:
    // nine levels are not enough there, and from chapter 4 on it is open already.
    for (int scn = 1; scn <= 5; ++scn) {
        EXPECT_FALSE(quartaStellaCheck(3));
        std::fill_n(progress().lvls.back().begin(), 9, 3);
        EXPECT_EQ(isChatAttiva("Larsen"), scn > 3);
        progress().lvls.back()[9] = 3;
        EXPECT_EQ(isChatAttiva("Larsen"), scn >= 3);
        progress().lvls.back().fill(3);
        calcolaScenario();
    }
    // No sixth chapter follows the fifth.
    EXPECT_EQ(getLastLvl(), (StoryPoint{5, 20}));
    EXPECT_TRUE(quartaStellaCheck(3) && !quartaStellaCheck(4));
}

TEST_F(SaveTest, TheBatteryRechargesOverRealTime) {
    const struct {
        int bat, secondsAgo, batAfter, secondsAgoAfter;
    } cases[]{
        {1, 2500, 3, 100}, {0, 5000, 3, 200}, {2, 1199, 2, 1199}, {1, -5000, 1, -5000}, {5, 9000, 5, 0}};
    for (const auto& [bat, secondsAgo, batAfter, secondsAgoAfter] : cases) {
        restart();
        progress() = {.bat = bat, .lastBat = unixTime() - secondsAgo};
        avviaAutoRicarica();
        // Started twice on purpose: the outcome must be that of one start.
        avviaAutoRicarica();
        // Nothing changes during the first 20 steps; the next one does the recharging and also
        // saves it.
        step(20);
        EXPECT_EQ(progress().bat, bat);
        step();
        EXPECT_EQ(progress().bat, batAfter);
        EXPECT_EQ(readSaveData()->bat, batAfter);
        EXPECT_EQ(progress().lastBat, unixTime() - secondsAgoAfter);
        if (batAfter < 3) {
            // What is left of 1200 seconds: 1 for the case at 1199, 6200 for the one in the
            // future.
            EXPECT_EQ(tmp().prossimaBatteria, 1200 - secondsAgo);
        }
    }
    sospendiAutoRicarica();
    // A recharge is long overdue, so the 0 below shows that nothing runs after the stop.
    progress() = {.bat = 0, .lastBat = 0};
    step(50);
    EXPECT_EQ(progress().bat, 0);
}

TEST_F(SaveTest, LevelsAreFoundByModeAndOrder) {
    const std::string folder = "lib/src/scenes/livelli/";
    // Level 1 names a file that does not exist, level 2 is the yard and level 3 is no name at all.
    putResource(folder + "3/_ordine.json", R"(["gone","yard",{}])");
    // Each file holds its own path, so the text that comes back tells which one was chosen.
    for (const std::string name : {"3/yard", "3/tutorial", "eventi/624"})
        putResource(folder + name + ".json", name);

    EXPECT_EQ(prendiLivello(3, 2).value().json, "3/yard");
    for (const int lvl : {-1, 1, 3, 4}) EXPECT_FALSE(prendiLivello(3, lvl)) << lvl;
    EXPECT_FALSE(prendiLivello(2, 1));
    util::state().isEvento = true;
    util::state().evento = 624;
    // While an event is on, the same chapter and level lead to the event's file. Level 0 still
    // gives the tutorial.
    EXPECT_EQ(prendiLivello(3, 2).value().json, "eventi/624");
    EXPECT_EQ(prendiLivello(3, 0).value().json, "3/tutorial");
}

}  // namespace
}  // namespace mirefall
