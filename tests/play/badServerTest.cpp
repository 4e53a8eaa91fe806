// The whole game against a server that is slow, silent or wrong, and whose answers come after the level that
// asked for them has closed.
#include <fstream>

#include "platform/system/network.h"
#include "play/playFixture.h"
#include "support/loopbackServer.h"

namespace mirefall {
namespace {

constexpr int kExit = 15;

// Puts the server's address into the options before a test starts the game. The server can hold
// answers back until release, so a test chooses the point of play at which they arrive.
class BadServerTest : public PlayFixture {
public:
    BadServerTest() { options.server = server.address(); }

    /// Wins the level as an event, which uploads the result, and goes back to the menu.
    void winAndLeave() {
        util::state().isEvento = true;
        level().quantiDolci = 3;
        level().gameOver();
        step(90);
        pilot->execute(concat("press ", kExit));
        pilot->execute("until scene menu");
    }
    /// Runs the game, a frame a millisecond, until every answer has come and been dealt with.
    void settle() {
        // Real time, as the answers come over a real connection. A hung request ends only by its
        // own timeout, so this limit has to be longer than that.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (network::pending() > 0) {
            // A failed ASSERT_LT returns from settle alone; the caller goes on with its own
            // checks.
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the answers are still awaited";
            step(1);
            std::this_thread::sleep_for(1ms);
        }
        step(10);
    }
    /// What the level end and a merge change.
    static std::string summary(const Progress& progress) {
        return concat(progress.money, ' ', progress.kills, ' ', progress.exp, ' ', progress.time, ' ',
                      progress.lvls[0][0], ' ', progress.ts);
    }
    // Reads the save back instead of looking at progress(), so a test can tell whether a change
    // reached it.
    static Progress saved() { return gameProgress::readSaveData().value(); }

    LoopbackServer server;
};

// money is text where a number belongs, while ts and lvls look usable: the copy has to be refused
// whole, not merged in part.
const std::string kBadCopy = R"({"progressi":{"ts":900,"money":"lots","lvls":[[3,3]]}})";

TEST_F(BadServerTest, LateAndBadAnswersLeaveTheGamePlayingAndTheProgressAsSaved) {
    // All bodies but the last are valid JSON. The huge one is 31,457,280 spaces (30 << 20)
    // followed by {}, so it tries size and not syntax.
    const struct {
        std::string name;
        LoopbackServer::Answer answer;
    } cases[]{
        {"wrong kinds", {R"({"settings":[1],"data":{"a":null},"status":"NaN","tot":{}})"}},
        {"a list", {"[[[]]]"}},
        {"a huge body", {std::string(30 << 20, ' ') + "{}"}},
        {"an error", {"<html>", 500}},
    };
    for (const auto& [name, answer] : cases) {
        SCOPED_TRACE(name);
        LoopbackServer::Answer held = answer;
        held.isHeld = true;
        server.answerWith(held);
        server.answerWith("getProgressi", {.body = kBadCopy, .isHeld = true});
        enter();
        tambAPI::chiave() = "token";
        gameProgress::caricaDalServer(true);
        gameProgress::progress().money = 40;
        winAndLeave();
        // Taken after the win and before release, so a difference found later comes from the late
        // answers.
        const std::string before = summary(gameProgress::progress());
        EXPECT_EQ(summary(saved()), before);

        server.release();
        settle();
        EXPECT_EQ(summary(gameProgress::progress()), before);
        EXPECT_EQ(summary(saved()), before);
        EXPECT_THAT(log, testing::HasSubstr("copy of the progress is damaged at \"money\""));
        step(120);
        pilot->execute("expect scene menu");
    }
}

TEST_F(BadServerTest, ANewerCopyThatComesDuringALevelIsTakenAndTheWinCountsOnTopOfIt) {
    // The values can be followed into the save: 4 kills here and 2 from the level make 6, and the
    // win moves ts beyond 50.
    Progress copy{.kills = 4, .money = 7, .ts = 50};
    copy.lvls[0][1] = 2;
    const nlohmann::json answer{{"progressi", nlohmann::json::parse(copy.toJson())}};
    server.answerWith("getProgressi", {.body = answer.dump(), .isHeld = true});
    enter();
    tambAPI::chiave() = "token";
    gameProgress::caricaDalServer(true);
    step(30);
    server.release();
    settle();
    EXPECT_EQ(gameProgress::progress().ts, 50);
    level().kills = 2;
    winAndLeave();
    EXPECT_GT(saved().ts, 50);
    EXPECT_EQ(saved().kills, 6);
    EXPECT_EQ(saved().lvls[0][1], 2);
}

TEST_F(BadServerTest, AStoryLevelWithAChoicePlaysThroughWhileEveryAnswerIsHeldAndThenWrong) {
    // 1e300 is valid JSON and a finite double, but far beyond the range of the built-in integer
    // types, and progressi is a list here instead of an object.
    server.answerWith(
        {.body = R"({"data":[{"id_scelta":"x","percentage":1e300}],"progressi":[]})", .isHeld = true});
    options.level = "content/lib/src/scenes/livelli/1/backGardens.json";
    options.quiet = true;
    // enter is not called in this test: the pilot is made anew with the level just chosen, and the
    // listener that fills log is added after it.
    pilot.emplace(options, out);
    logEvents().printed.add([this](std::string_view line) { log.append(line) += '\n'; });
    tambAPI::chiave() = "token";
    // The path is relative, so the test has to be started from the directory that holds tests.
    std::ifstream script("tests/scripts/chapter1/backGardens.pilot");
    pilot->play(script);
    EXPECT_THAT(log, testing::HasSubstr("preparo richiesta\tgetStatsScelte"));
    pilot->execute(concat("until text ", kExit));
    pilot->execute(concat("press ", kExit));
    pilot->execute("until scene menu");
    const std::string before = summary(gameProgress::progress());

    server.release();
    settle();
    EXPECT_EQ(summary(gameProgress::progress()), before);
    EXPECT_EQ(summary(saved()), before);
    EXPECT_THAT(log, testing::HasSubstr("Bad answer to getStatsScelte: 2 value(s)"));
}

TEST_F(BadServerTest, ASilentServerHoldsUpNothing) {
    server.answerWith({.hangs = true});
    enter();
    tambAPI::chiave() = "token";
    gameProgress::caricaDalServer(true);
    // Game time, taken before the win, so the span covers the way to the menu as well as the wait
    // for the timeout.
    const Millis start = now();
    winAndLeave();
    settle();
    EXPECT_GT(now() - start, 5s);
    EXPECT_EQ(summary(saved()), summary(gameProgress::progress()));
    EXPECT_THAT(log, testing::HasSubstr("getProgressi\tTimeout was reached"));
}

}  // namespace
}  // namespace mirefall
