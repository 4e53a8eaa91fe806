/*
 * Checks timers against a run whose frames last 1/60 s: on which frame they run, in which order,
 * and what cancelling, pausing and exceptions do to them. The handle that start returns may be
 * dropped without stopping the timer.
 */
#include "support/runFixture.h"

namespace mirefall {
namespace {

using Timers = RunFixture;

TEST_F(Timers, RunOnTheirFrameAtMostOnceAndCountFromOne) {
    std::vector<std::int64_t> frames;
    std::vector<int> counts;
    timers::start(
        100ms, [&] { frames.push_back(frameCount()); }, 3);
    const Timer fast = timers::start(
        1ms, [&](TimerEvent event) { counts.push_back(event.count); }, 3);
    // A 1ms timer falls due many times within a frame of about 17ms, yet runs once per frame,
    // giving 1 and 2 here.
    step(2);
    EXPECT_EQ(counts, (std::vector{1, 2}));
    step(60);
    EXPECT_EQ(counts, (std::vector{1, 2, 3}));
    EXPECT_EQ(frames, (std::vector<std::int64_t>{6, 12, 18}));
    EXPECT_FALSE(fast.isActive());
}

TEST_F(Timers, RunInDueOrderAndMayCancelOrStartOthers) {
    std::string order;
    Timer victim = timers::start(12ms, [&] { order += "victim"; });
    timers::start(10ms, [&] { order += 'b'; });
    timers::start(10ms, [&] { order += 'c'; });
    timers::start(
        5ms,
        [&](TimerEvent event) {
            event.source.cancel();
            victim.cancel();
            // Even with no delay, a timer started from a callback waits for a later frame, so d is
            // absent from the first trace.
            timers::start(0ms, [&] { order += 'd'; });
            order += 'a';
        },
        kForever);
    step();
    EXPECT_EQ(order, "abc");
    step(5);
    EXPECT_EQ(order, "abcd");
}

TEST_F(Timers, PausingKeepsTheRemainderAndSparesLaterOnes) {
    bool held = false, later = false;
    timers::start(100ms, [&] { held = true; });
    // Four frames use about 67ms of the 100ms. The 33ms left are two frames, so one step after
    // resumeAll is not enough.
    step(4);
    timers::pauseAll();
    timers::start(100ms, [&] { later = true; });
    step(30);
    EXPECT_TRUE(later);
    timers::resumeAll();
    step();
    EXPECT_FALSE(held);
    step();
    EXPECT_TRUE(held);
}

TEST_F(Timers, AnExceptionIsReportedAndEndsTheRunUnlessSwallowed) {
    bool swallow = true, nextRan = false;
    logEvents().unhandledError.add([&](std::string_view, std::string_view) { return swallow; });
    timers::start(
        1ms, [] { throw std::runtime_error("boom"); }, 2);
    timers::start(2ms, [&] { nextRan = true; });
    step();
    EXPECT_TRUE(nextRan);
    EXPECT_FALSE(run().isExitRequested());
    // The second run throws again, this time with a handler that returns false, and that requests
    // the exit.
    swallow = false;
    step();
    EXPECT_TRUE(run().isExitRequested());
    EXPECT_EQ(std::exchange(errors, {}), (std::vector<std::string>{"boom", "boom"}));
}

}  // namespace
}  // namespace mirefall
