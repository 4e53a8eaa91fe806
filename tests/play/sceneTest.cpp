// Entering and leaving a level.
#include "base/save/battery.h"
#include "media/sound/soundMng.h"
#include "play/leaving.h"
#include "play/playFixture.h"
#include "story/obbiettivi.h"

namespace mirefall {
namespace {

using testing::HasSubstr;
using LevelScene = PlayFixture;

TEST_F(LevelScene, BadDataIsNamedInTheLogAndNothingIsSaved) {
    // The texts are std::string because patched returns a temporary; a pointer into it would not
    // outlive the initialiser.
    const std::pair<std::string, const char*> cases[] = {
        {"{ not json", "level.json"},
        {patched(R"({"pavimento": null})"), "pavimento"},
        {patched(R"({"startingPoint": null})"), "startingPoint"},
        {patched(R"({"exitPoint": {"yAlign": "left"}})"), "yAlign"},
        {patched(R"({"obbiettivo": {"tipo": "oggetto", "chiave": "nothing"}})"), "chiave"},
        {patched(R"({"azioneIniziale": {"to": 3}})"), "from"},
    };
    for (const auto& [text, culprit] : cases) {
        startWith(text);
        // [^\n]* keeps the match on one line, so the culprit must be named in the error itself and
        // not somewhere later in the log.
        EXPECT_THAT(log,
                    testing::ContainsRegex(concat("ERROR: the level cannot be played: [^\n]*", culprit)));
        // The menu takes over where it is defined in this build; otherwise no scene is left at
        // all.
        EXPECT_EQ(scenes::currentName(), scenes::isDefined(kMenuScene) ? kMenuScene : "");
        EXPECT_EQ(currentLevel(), nullptr);
        // Still 0: a level that fails must not move the song rotation on.
        EXPECT_EQ(gameProgress::settings().curSong, 0);
        // The menu that takes over saves on its first entry, but only a level's save goes to the server.
        EXPECT_THAT(log, testing::Not(HasSubstr("postProgressi")));
        // Lets whatever took over run for a while before the next case starts a new game.
        step(200);
    }
}

TEST_F(LevelScene, AChapterOpensSlowlyUnderItsTitleAndOtherLevelsQuickly) {
    const auto secondsToReady = [this] {
        // Measured on the game's clock from the moment the scene was asked for to the end of its
        // opening.
        const Millis start = now();
        pilot->execute("until ready");
        return (now() - start) / 1s;
    };
    startWith(patched(R"({"azioneIniziale": "tavolo.nascosto,armadio.nascosto"})"));
    EXPECT_NEAR(secondsToReady(), 4, 0.05);
    pilot->execute("expect text 600");
    EXPECT_TRUE(object("tavolo").isNascosto && object("armadio").isNascosto);
    EXPECT_EQ(gameProgress::settings().curSong, 1);

    // Level 2 of chapter 1 is swapped for a plain one with a song of its own. Such a song plays
    // without moving the rotation, so curSong stays at 1.
    gameProgress::substituteLevel(1, 2, {"second", patched(R"({"canzone": "chiesa"})")});
    gioco::prossimoLivello();
    EXPECT_NEAR(secondsToReady(), 2, 0.05);
    EXPECT_DOUBLE_EQ(level().zombieSpeed, 1.24);
    EXPECT_EQ(soundMng::currentMusic(), "chiesa");
    EXPECT_EQ(gameProgress::settings().curSong, 1);

    // After the last of the eleven songs the rotation starts again.
    gameProgress::settings().curSong = 11;
    gameProgress::substituteLevel(1, 3, {"third", patched("{}")});
    gioco::prossimoLivello();
    EXPECT_EQ(gameProgress::settings().curSong, 1);
}

TEST_F(LevelScene, GoingOnFromAChaptersLastLevelUnlocksTheNextChapter) {
    enter();
    // Puts the player on the chapter's last level, so that going on must lead to chapter 2, level
    // 1. The list of levels then has an entry for each of the two chapters.
    gameProgress::progress().currLvl = 20;
    gameProgress::substituteLevel(2, 1, {"next", patched("{}")});
    gioco::prossimoLivello();
    EXPECT_EQ(std::pair(level().scn, level().lvl), std::pair(2, 1));
    EXPECT_EQ(gameProgress::progress().lvls.size(), 2u);
}

TEST_F(LevelScene, LeavingSavesOnceAndNothingOfTheLevelRunsAfterwards) {
    enter();
    bool hasRun = false;
    // Two callbacks that run while the level is being torn down each start a timer of a different
    // kind. If either timer outlived the level, hasRun would become true.
    level().onFree = [&] { util::makeTimer(1ms, [&] { hasRun = true; }); };
    level().mainFrame->onRemoved.add([&] { timers::start(1ms, [&] { hasRun = true; }); });
    // A line still on the board when the player leaves is not read to its end.
    level().converse(1359, 1359, nullptr, [&] { hasRun = true; });
    step(1);
    // What the menu does on its first entry, so that the entry saves nothing more.
    avviaAutoRicarica();
    obbiettivi::load();
    // ts goes up by one with each save, so it serves as a counter. It is read only after the two
    // calls above, which may save on their own.
    const auto saves = gameProgress::progress().ts;
    // Leaving from a paused game: the pause must not carry over into the new level, as checked
    // below.
    level().pauseGame();
    gioco::rigioca();
    EXPECT_EQ(gameProgress::readSaveData()->ts, saves + 1);
    pilot->execute("until ready");
    EXPECT_FALSE(hasRun);
    EXPECT_FALSE(util::state().isPaused);

    // Marks the progress as just saved, so goToMenu must not save a second time and the counter
    // stays at saves + 1.
    gioco::departure().justSaved = true;
    level().goToMenu();
    step(1);
    EXPECT_EQ(currentLevel(), nullptr);
    EXPECT_FALSE(util::state().giocando);
    EXPECT_EQ(gameProgress::readSaveData()->ts, saves + 1);
}

TEST_F(LevelScene, TheBaseCampsItemHidesInAContainerOfItsLevel) {
    enter();
    // The base camp's choice is read while the level is built, so the level has to be played again
    // for the item to appear.
    gameProgress::settings().campoBase.scn = gameProgress::settings().campoBase.lvl = 1;
    gioco::rigioca();
    EXPECT_EQ(object("armadio").contenuto, &object("campobase_"));
}

TEST_F(LevelScene, TheSameSeedGivesTheSameGame) {
    const auto play = [this] {
        // The pilot writes into the same stream in both games; without clearing it the second
        // result would contain the first.
        out.str("");
        enter(
            R"({"zombies": [{"classe": 1, "x": 0, "y": -100, "attivo": true}, {"classe": 1, "x": 300, "y": 100}]})");
        step(400);
        pilot->execute("state");
        return out.str();
    };
    const std::string first = play();
    // Makes sure a zombie was awake and moving, since two games in which nothing happens would
    // match anyway.
    EXPECT_THAT(first, HasSubstr("\"isAttivo\":true"));
    EXPECT_EQ(play(), first);
}

}  // namespace
}  // namespace mirefall
