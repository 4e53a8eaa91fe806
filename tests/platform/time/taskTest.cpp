/*
 * Checks coroutines by the marks they leave in a trace: Task, which waits on timers, transitions,
 * other tasks and callbacks, and Routine, which runs from one yield to the next when it is
 * resumed. A "~" tells that a coroutine's locals were destroyed, so "done~" is a finished wait and
 * a lone "~" one that was dropped or that threw.
 */
#include "support/runFixture.h"

namespace mirefall {
namespace {

struct Tasks : RunFixture {
    /// Writes "~" when the coroutine that holds it ends, however that happens.
    struct Witness {
        std::string& trace;
        ~Witness() { trace += '~'; }
    };
    // Tasks still waiting hold a Witness that refers to trace, so they have to end before the
    // members go.
    ~Tasks() override { endRun(); }

    template <class Awaitable>
    Task await(Awaitable awaitable) {
        const Witness witness{trace};
        co_await awaitable;
        trace += "done";
    }

    Task waitAndMove(Ref<Node> node) {
        co_await timers::start(100ms);
        trace += "waited ";
        co_await transition(node, {.x = 10, .time = 100ms});
        trace += "moved ";
    }

    Task fail() {
        co_await timers::start(1ms);
        throw std::runtime_error("boom");
    }

    Routine letters(std::string text) {
        const Witness witness{trace};
        for (const char letter : text) {
            if (letter == '!') throw std::runtime_error("bang");
            // Destroys the routine that is running right now. The code still goes on to its next
            // yield, so "-" is written before "~".
            if (letter == '-') routine = {};
            trace += letter;
            co_await Routine::yield;
        }
    }

    Routine bracketed(std::string text) {
        trace += '(';
        co_await letters(text);
        trace += ')';
    }

    /// Fills its frame with its letter, and on each resume after the first writes the letter, or "?" when
    /// something else has written into its frame.
    template <std::size_t size>
    Routine keep(char letter) {
        std::array<char, size> kept;
        kept.fill(letter);
        for (;;) {
            co_await Routine::yield;
            trace += std::ranges::count(kept, letter) == std::ssize(kept) ? letter : '?';
        }
    }

    std::string trace;
    // Declared after trace and so destroyed before it, which lets a suspended letters still write
    // its "~".
    Routine routine;
};

TEST_F(Tasks, RunFromTopToBottomAndWakeTheTaskThatWaits) {
    await(waitAndMove(newGroup(nullptr)));
    wait(100ms);
    EXPECT_EQ(trace, "waited ");
    wait(100ms);
    EXPECT_EQ(trace, "waited moved done~");
}

TEST_F(Tasks, EndWithWhatTheyWaitOn) {
    const auto endsOn = [this](const Action& cancel) {
        const Ref<Node> node = newGroup(nullptr);
        await(waitAndMove(node));
        // 150ms is past the 100ms timer and halfway through the move, so the task is dropped
        // inside its second wait.
        wait(150ms);
        cancel();
        step();
        return std::exchange(trace, {});
    };
    EXPECT_EQ(endsOn(transitions::cancelAll), "waited ~");
    EXPECT_EQ(endsOn([] { stage()->removeChildren(); }), "waited ~");
    EXPECT_EQ(endsOn([this] { restart(); }), "waited ~");

    // With a null node there is nothing to wait for, so the task ends without "done". Cancelling
    // the timer does the same, and only the throw counts as an error.
    await(transition(nullptr, {.x = 1}));
    Timer timer = timers::start(1s);
    await(timer);
    timer.cancel();
    await(fail());
    step();
    EXPECT_EQ(trace, "~~~");
    EXPECT_EQ(std::exchange(errors, {}).size(), 1u);
}

TEST_F(Tasks, UntilGoesOnOnceWhenCalledAndEndsWhenDropped) {
    Action kept;
    await(Until([](Action done) { done(); }));
    await(Until([](Action) {}));
    EXPECT_EQ(std::exchange(trace, {}), "done~~");

    await(Until([&](Action done) { kept = done; }));
    EXPECT_EQ(trace, "");
    kept();
    kept();
    await(Until([&](Action done) { kept = done; }));
    // Dropping the last copy of the callback ends the task that waits for it.
    kept = nullptr;
    EXPECT_EQ(trace, "done~~");
}

TEST_F(Tasks, ARoutineYieldsThroughTheOneThatWaitsOnIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"ab", "(a|b|~)|"},
        {"", "(~)|"},
        {"a!b", "(a|~|"},   // An exception finishes both.
        {"a-b", "(a|-~|"},  // Destroyed from inside.
    };
    for (const auto& [text, expected] : cases) {
        trace.clear();
        // Each "|" marks the end of one resume. For "" the inner routine ends without a yield, so
        // a single resume runs through both: "(~)|".
        for (routine = bracketed(text); !routine.done(); trace += '|') routine.resume();
        EXPECT_EQ(trace, expected);
    }
    EXPECT_TRUE(logged("ERROR: bang"));
}

TEST_F(Tasks, RoutinesAliveAtOnceHaveFramesOfTheirOwn) {
    // An ended routine's frame goes to a later one of its size: none may be handed out twice or be too small.
    std::vector<Routine> alive;
    const auto resumeAll = [&alive] {
        for (Routine& each : alive) each.resume();
    };
    alive.push_back(keep<40>('a'));
    alive.push_back(keep<1000>('b'));
    alive.push_back(keep<5000>('c'));  // Larger than any that are kept.
    resumeAll();
    alive.erase(alive.begin());
    // One of d and e may get the frame that a left, but not both, since they are alive together.
    alive.push_back(keep<40>('d'));
    alive.push_back(keep<40>('e'));
    alive.push_back(keep<1000>('f'));
    resumeAll();
    resumeAll();
    EXPECT_EQ(trace, "bcbcdef");
}

}  // namespace
}  // namespace mirefall
