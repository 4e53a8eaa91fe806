/*
 * Checks helper code in two ways. The containers run beside a standard one that gets the same
 * pushes and pops, and must keep giving the same answers; the rest is tested on worked cases with
 * known results. Tests on UtilTest use the fixture for its clock, device options and log, while
 * the heap, the short trail and the frame rate monitor run without it.
 */
#include <gmock/gmock.h>

#include <queue>
#include <tuple>

#include "base/log/frameRate.h"
#include "base/util/lastFew.h"
#include "base/util/quadHeap.h"
#include "base/util/version.h"
#include "baseFixture.h"

namespace mirefall {
namespace {

using testing::ElementsAre;
using UtilTest = BaseFixture;

TEST(QuadHeap, TakesOutWhatAPriorityQueueWould) {
    // Estimates with many ties, broken as the path finder breaks them, pushed and taken in bursts.
    using Candidate = std::tuple<int, int, int>;
    util::QuadHeap<Candidate> heap;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> plain;
    unsigned seed = 7;
    const auto next = [&](unsigned range) {
        // The fixed seed and unsigned wraparound give the same numbers on each run. The draw uses
        // the upper bits because the low bits of such a generator repeat after short periods.
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % range);
    };
    int serial = 0;
    for (int round = 0; round < 400; ++round) {
        for (int pushes = next(6); pushes > 0; --pushes) {
            // The serial number makes each candidate unique, so a tie in the first two numbers
            // still has one right order. Braces evaluate from left to right, which fixes the order
            // of the draws.
            const Candidate value{next(40), next(8), serial++};
            heap.push(value);
            plain.push(value);
        }
        for (int pops = next(5); pops > 0 && !plain.empty(); --pops) {
            ASSERT_EQ(heap.size(), plain.size());
            ASSERT_EQ(heap.top(), plain.top()) << round;
            heap.pop();
            plain.pop();
        }
    }
    for (; !plain.empty(); plain.pop(), heap.pop()) ASSERT_EQ(heap.top(), plain.top());
    EXPECT_TRUE(heap.empty());
}

TEST(LastFew, AnswersAsAVectorThatDropsItsOldest) {
    util::LastFew<int, 3> few;
    std::vector<int> plain;
    // Pushes past the limit, pops down to empty and pushes again, as a zombie's trail goes.
    for (const int step : {1, 2, 3, 4, 5, 0, 0, 6, 0, 0, 7, 8, 9, 10, 0}) {
        // A zero pops, another number pushes. After 1 to 5 the last three are 3, 4, 5; two pops
        // leave 3, then 6 joins it and two more pops empty both.
        if (step == 0) {
            few.pop_back();
            plain.pop_back();
        } else {
            if (plain.size() == 3) plain.erase(plain.begin());
            few.push_back(step);
            plain.push_back(step);
        }
        ASSERT_EQ(few.size(), plain.size()) << step;
        ASSERT_EQ(few.empty(), plain.empty());
        if (!plain.empty()) ASSERT_EQ(few.back(), plain.back()) << step;
    }
}

// Four timers show who is held: r is registered and paused, u was started outside the registry and
// runs on, o was paused by its owner, and l is registered after the pause. Resuming must bring
// back r but not o.
TEST_F(UtilTest, PausingHoldsOnlyTheRegisteredTimersThatExist) {
    std::string heard;
    util::makeTimer(200ms, [&] { heard += 'r'; });
    timers::start(200ms, [&] { heard += 'u'; });
    Timer heldByOwner = util::makeTimer(200ms, [&] { heard += 'o'; });
    heldByOwner.pause();
    // Enough to have the registry swept, which must spare those that wait.
    for (int i = 0; i < 200; ++i) util::stopTimer(util::makeTimer(1ms));
    wait(100ms);
    util::pauseTimers();
    // A second pause must change nothing: the single resume below is enough.
    util::pauseTimers();
    util::makeTimer(200ms, [&] { heard += 'l'; });
    wait(1s);
    EXPECT_EQ(heard, "ul");
    util::resumeTimers();
    // r had run 100 ms before the pause, so its other 100 ms pass within this wait.
    wait(120ms);
    EXPECT_EQ(heard, "ulr");
}

TEST_F(UtilTest, StoppingReachesRegisteredTimersAndTheBrutalStopAllOfThem) {
    const Timer registered = util::makeTimer(1ms, {}, kForever), direct = timers::start(1ms, {}, kForever);
    util::pauseTimers();
    util::stopAllTimers();
    // Resuming shows that a timer stopped while paused does not come back.
    util::resumeTimers();
    EXPECT_TRUE(!registered.isActive() && direct.isActive());
    util::state().buttonsCooldown = true;
    util::timersBrutalStop();
    EXPECT_FALSE(direct.isActive() || util::state().buttonsCooldown);
}

TEST_F(UtilTest, VersionsCompareNumberByNumber) {
    // Parts compare as numbers: 10 is above 9, so a minimum of 1.10 refuses 1.9. The empty part in
    // 1..3 is not read as zero, which would let 1.2.9 pass. The fourth number counts on Android
    // but not on iOS, and a side without a number passes.
    const struct {
        const char *minimum, *actual;
        bool onAndroid, onIos;
    } cases[]{{"1.2", "1.2.0", true, true},        {"1.10", "1.9", false, false},
              {"v2", "1.9.9", false, false},       {"2.0", " V2.0.1", true, true},
              {"1.2.3.9", "1.2.3.1", false, true}, {"1..3", "1.2.9 (45)", false, false},
              {"soon", "1", true, true},           {"9", "", true, true}};
    for (const PhoneSystem platform : {PhoneSystem::android, PhoneSystem::ios}) {
        options.device.platform = platform;
        restart();
        for (const auto& [minimum, actual, onAndroid, onIos] : cases)
            EXPECT_EQ(util::checkMinSupportedVersion(minimum, actual), util::isIos() ? onIos : onAndroid)
                << minimum;
    }
}

TEST_F(UtilTest, BoxTestsAreStrictAndIgnoreParentScale) {
    const Ref<Group> outer = newGroup(nullptr, 1000, 0), node = newGroup(newGroup(outer, 100, 0), 5, 0);
    outer->setScale(2);
    // The offsets below outer add up to 100 + 5; counting its scale of 2 would give 210.
    EXPECT_EQ(util::getDistance(node, outer), 105);
    // The two sizes reach 5 + 100 = 105, exactly the distance, and touching is no collision.
    EXPECT_FALSE(util::isCollidedX(node, outer, 5, 100));
    EXPECT_TRUE(util::isCollidedX(node, outer, 5, 101));
    EXPECT_NEAR(maths::vectorFromAngle(180).y, 1, 1e-9);
}

TEST_F(UtilTest, TextAndListHelpersHandleTheirEdges) {
    EXPECT_THAT(util::mysplit(",a,,b=c,", ",="), ElementsAre("a", "b", "c"));
    for (const auto& [text, expected] :
         {std::pair{"été", "Été"}, {"ęa", "Ęa"}, {"zoe", "Zoe"}, {"1a", "1a"}, {"", ""}})
        EXPECT_EQ(util::firstUpper(text), expected);
    // The whole text must be a number: nan is refused although standard parsers take it, and
    // blanks may stand at the ends but not inside.
    for (const char* text : {"", "1x", "nan", "1 2"}) EXPECT_FALSE(util::toNumber(text)) << text;
    EXPECT_EQ(util::toNumber(" -2.5 "), -2.5);
    EXPECT_THAT(util::random(1, 4, 9), testing::UnorderedElementsAre(1, 2, 3, 4));
    std::vector list{1, 2, 1};
    util::removeFromTable(list, 1);
    EXPECT_THAT(list, ElementsAre(1, 2));
    const auto [hours, minutes, seconds] = util::toTime(3725.5);
    EXPECT_EQ(concat(hours, ':', minutes, ':', seconds), "1:2:5.5");
}

TEST_F(UtilTest, TheLogKeepsItsLastFiftyLines) {
    for (int i = 1; i <= 51; ++i) util::updateLogs(concat("line", i));
    const std::vector<std::string> kept = util::mysplit(util::getLogs(), "\n");
    ASSERT_EQ(kept.size(), 50u);
    EXPECT_TRUE(kept.front().ends_with("\tline2"));
}

TEST(FrameRateMonitorTest, FourSlowWindowsInARowRaiseTheAlarm) {
    FrameRateMonitor monitor;
    Millis clock{};
    std::string alarms;
    // Each rate lasts 15 frames. Three slow windows and then 55 raise nothing, so a better window
    // restarts the count; the fourth 45 after it raises the alarm and the fifth does not repeat
    // it.
    for (const double rate : {60, 45, 45, 45, 55, 45, 45, 45, 45, 45}) {
        bool alarm = false;
        for (int frame = 0; frame < 15; ++frame) alarm |= monitor.countFrame(clock += Millis(1000 / rate));
        alarms += alarm ? '!' : '.';
    }
    EXPECT_EQ(alarms, "........!.");
    EXPECT_NEAR(monitor.fps(), 45, 1e-6);
}

}  // namespace
}  // namespace mirefall
