/*
 * Runs the whole game under a `Pilot`, which takes a script of one command per line, and checks
 * what it does and reports. A command that cannot be carried out, or an error in the game
 * meanwhile, ends the script with a `PilotFailure` whose text names the reason. What `state`
 * prints goes to the stream handed to the pilot, and comparing that text between runs shows that a
 * seed and a script repeat the same game. `wander` plays at random instead of from a script, and
 * its seed makes that repeatable too.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "base/base.h"
#include "pilot/pilot.h"
#include "pilot/wander/wander.h"
#include "platform/platform.h"

namespace mirefall {
namespace {

using testing::HasSubstr;

struct Piloting : testing::Test {
    /// Why the script failed; empty when it ran to its end.
    std::string play(const std::string& script) {
        std::istringstream lines(script);
        try {
            pilot.play(lines);
        } catch (const PilotFailure& failure) {
            return failure.what();
        }
        return {};
    }

    std::ostringstream out;
    // Takes `out`, so it must stay declared below it: members are initialised in the order of
    // their declaration.
    Pilot pilot{{.quiet = true}, out};
};

TEST_F(Piloting, ABadLineFailsWithItsNumberAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"# a comment\n\nwait 1 # another\nfly", "line 4 (fly): there is no command"},
        {"wait", "missing"},
        {"wait -1", "whole number"},
        {"tap 1 x", "not a number"},
        {"wait 1 2", "too many"},
        {"press 18", "no visible label"},
        {"type hello", "no text field"},
        {"expect progress.money > 100", "progress.money is 100"},
        {"expect progress.nothing < 1", "is null"},
        {"until scene nowhere", "after 3600 frames"},
    };
    // The cases share one pilot, so a failed script must leave it able to play the next.
    for (const auto& [script, reason] : cases) EXPECT_THAT(play(script), HasSubstr(reason));
}

TEST_F(Piloting, FailsOnAMissingResource) {
    // The timer fires during the `wait`, so the failure comes from a running frame and not from a
    // command of the script.
    timers::start(1ms, [] { assets().texture("lib/img/nothing.png"); });
    EXPECT_THAT(play("wait 5"), HasSubstr("nothing.png"));
}

TEST_F(Piloting, FailsOnAnErrorEvenWhenTheGameSwallowsIt) {
    // Returning true reports the error as dealt with, which must not hide it from the pilot.
    logEvents().unhandledError.add([](std::string_view, std::string_view) { return true; });
    timers::start(1ms, [] { throw std::runtime_error("boom"); });
    EXPECT_THAT(play("wait 5"), HasSubstr("boom"));
}

TEST_F(Piloting, SeesAndPressesOnlyVisibleLabels) {
    ASSERT_EQ(play("until text 92"), "");
    const auto label = newText(nullptr, {.text = txtMng::getStory(101), .x = 120, .y = 60});
    const auto hidden = newGroup(nullptr);
    // The second label is hidden through its parent and not by a setting of its own, so visibility
    // has to be worked out up the tree.
    hidden->alpha = 0;
    // Both labels carry the same text; only their places, x 120 and x 600, tell them apart in the
    // printed state.
    newText(hidden, {.text = txtMng::getStory(101), .x = 600, .y = 60});
    int taps = 0;
    // Counts the tap and returns true, which marks it as handled.
    label->onTap.add([&](const TapEvent&) { return ++taps > 0; });

    EXPECT_EQ(play("press 101\nstate\nexpect progress.money >= 100"), "");
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(out.str(), testing::StartsWith("STATE {"));
    EXPECT_THAT(out.str(), HasSubstr(R"("x":120.0,"y":60.0)"));
    EXPECT_THAT(out.str(), testing::Not(HasSubstr(R"("x":600.0)")));
}

/// A short fight in a real level, and the state at its end.
std::string stateAfterAFight(std::uint64_t seed) {
    std::ostringstream out;
    Pilot pilot({.seed = seed, .level = "content/lib/src/scenes/livelli/1/home.json", .quiet = true}, out);
    std::istringstream script(
        "until ready\nuntil text 1002\nkey back\npickup\nwalk 100 0\nwait 200\nthrow-at nearest\nwait "
        "300\nstate\n");
    // Nothing is caught here, so a script that fails also fails the test that called this.
    pilot.play(script);
    return out.str();
}

TEST(PilotServer, SentFindsTheCallsSinceTheLastAndTheValuesTheySent) {
    std::ostringstream out;
    Pilot pilot({.quiet = true, .loopback = true}, out);
    pilot.until("the first scene", [] { return scenes::current() != nullptr; });
    tambAPI::postStat("tutorial");
    const auto failure = [&](std::string_view line) -> std::string {
        try {
            pilot.execute(line);
        } catch (const PilotFailure& failed) {
            return failed.what();
        }
        return {};
    };
    EXPECT_THAT(failure(R"(sent postStat {"chiave": "shop"})"), HasSubstr("never with"));
    // Posted anew, so the next check has a call to find whether or not the failed one used up the
    // first.
    tambAPI::postStat("tutorial");
    EXPECT_EQ(failure(R"(sent postStat {"chiave": "tutorial"})"), "");
    EXPECT_THAT(failure("sent postStat"), HasSubstr("did not call")) << "the last took it";
    // An opening brace alone is no complete object, and that is reported before any call is looked
    // for.
    EXPECT_THAT(failure("sent postStat {"), HasSubstr("object"));
}

TEST(Replaying, TheSameSeedAndScriptGiveTheSameState) {
    const std::string first = stateAfterAFight(7);
    EXPECT_THAT(first, HasSubstr(R"("isAttivo":true)"));
    EXPECT_EQ(stateAfterAFight(7), first);
    // The zombies stagger at random, so a state that left them out could not tell these apart.
    EXPECT_NE(stateAfterAFight(8), first);
}

TEST(Routes, TheHerosWalkIsWrittenEveryTenthFrame) {
    // The process id keeps test processes that run side by side from sharing one file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / concat("route", getpid());
    std::ostringstream out;
    Pilot pilot({.level = "content/lib/src/scenes/livelli/1/home.json", .quiet = true}, out);
    std::istringstream script(concat("until ready\nuntil text 1002\nkey back\nskip-dialogue\nroute ",
                                     file.string(), "\nkey-down right\nwait 60\nkey-up right\n"));
    pilot.play(script);
    std::ifstream lines(file);
    std::vector<std::pair<double, double>> route;
    // Each point is a pair of numbers parted by white space; the first read that fails ends the
    // loop.
    for (double x, y; lines >> x >> y;) route.emplace_back(x, y);
    // Removed before the checks, since a failed ASSERT returns at once and would leave the file
    // behind.
    std::filesystem::remove(file);
    ASSERT_GE(route.size(), 3u);
    // Offsets from the floor's centre, as in the level file: he starts at its start and walks right.
    EXPECT_NEAR(route.front().first, -560, 60);
    EXPECT_NEAR(route.front().second, -200, 60);
    // Only x is compared, as he is walked to the right alone.
    EXPECT_GT(route.back().first, route.front().first + 60);
}

TEST_F(Piloting, WanderingFailsOnAnErrorNamingTheFrame) {
    // Has to fall due before the 2000 frames of the wander are over, or nothing would go wrong.
    timers::start(5s, [] { throw std::runtime_error("boom"); });
    const std::string failure = play("wander 2000");
    EXPECT_THAT(failure, HasSubstr("boom"));
    EXPECT_THAT(failure, testing::ContainsRegex("frame [0-9]+ of the wander, at .*, after "));
}

TEST_F(Piloting, WanderingEndsTheProcessOnAFrameThatHangs) {
    // In this style the child process starts the test binary afresh instead of going on from a
    // fork, which is unreliable once other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The timer is started in here, and so only in the child that EXPECT_EXIT makes; the parent
    // never hangs.
    const auto hang = [this] {
        // Sleeps in real time, ten times the limit of 1 s handed to `wander`, so the frame cannot
        // end before the watch on it runs out.
        timers::start(2s, [] { std::this_thread::sleep_for(10s); });
        wander(pilot, 1000, 1s);
    };
    EXPECT_EXIT(hang(), testing::ExitedWithCode(1),
                "frame [0-9]+ .* has run for more than 1 s: the game hangs");
}

/// A failure found by random play is replayed by its seed.
TEST(Wandering, TheSameSeedPlaysTheSameGame) {
    const auto endState = [](std::uint64_t seed) {
        std::ostringstream out;
        Pilot pilot({.seed = seed, .quiet = true}, out);
        wander(pilot, 1500);
        pilot.execute("state");
        return out.str();
    };
    const std::string first = endState(4);
    // Two empty outputs would be equal as well, so the state must really have been printed.
    EXPECT_THAT(first, HasSubstr("STATE {"));
    EXPECT_EQ(endState(4), first);
    // Without this, a wander that ignored its seed would pass.
    EXPECT_NE(endState(5), first);
}

}  // namespace
}  // namespace mirefall
