#include <array>
#include <functional>
#include <random>

#include "support/runFixture.h"

namespace mirefall {
namespace {

struct Transitions : RunFixture {
    Ref<Shape> box = newRect(nullptr, 0, 0, 10, 10);
    int completions = 0;
    Action count = [this] { ++completions; };
};

TEST_F(Transitions, ReadTheirStartAfterTheDelayAndEndExactlyOnTarget) {
    transition(box, {.x = 0.3, .scale = 2, .delay = 100ms}, count);
    step(3);
    box->setX(100.3);
    wait(300ms);
    EXPECT_NEAR(box->x(), 50.3, 1e-3);
    step(14);
    EXPECT_EQ(completions, 0);
    step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(box->x(), 0.3);
    EXPECT_EQ(box->yScale, 2);
}

TEST_F(Transitions, EachTargetMovesItsOwnNumberAndNoOther) {
    using Read = double (*)(const Shape&);
    const std::vector<Read> numbers = {
        [](const Shape& shape) { return shape.x(); },
        [](const Shape& shape) { return shape.y(); },
        [](const Shape& shape) { return shape.xScale; },
        [](const Shape& shape) { return shape.yScale; },
        [](const Shape& shape) -> double { return shape.rotation; },
        [](const Shape& shape) { return shape.alpha; },
        [](const Shape& shape) { return shape.width(); },
        [](const Shape& shape) { return shape.height(); },
    };
    const std::vector<Tween> targets = {{.x = 30},        {.y = 30},     {.xScale = 30}, {.yScale = 30},
                                        {.rotation = 30}, {.alpha = 30}, {.width = 30},  {.height = 30}};
    for (std::size_t moved = 0; moved < targets.size(); ++moved) {
        const Ref<Shape> shape = newRect(nullptr, 2, 2, 10, 10);
        std::vector<double> before;
        for (const Read read : numbers) before.push_back(read(*shape));
        transition(shape, targets[moved]);
        wait(250ms);
        for (std::size_t i = 0; i < numbers.size(); ++i)
            EXPECT_NEAR(numbers[i](*shape), i == moved ? (before[i] + 30) / 2 : before[i], 1e-3)
                << "moving " << moved << ", number " << i;
        wait(300ms);
        EXPECT_EQ(numbers[moved](*shape), 30) << moved;
        shape->remove();
    }
}

TEST_F(Transitions, AContinuousLoopGoesThereAndBackInEachIteration) {
    transition(box, {.y = 10, .time = 200ms, .easing = Easing::continuousLoop, .iterations = 2}, count);
    wait(300ms);
    EXPECT_NEAR(box->y(), 10, 1e-3);
    wait(100ms);
    EXPECT_EQ(box->y(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(Transitions, ForeverOnesWrapAroundAndNeverComplete) {
    Transition pulse = transition(box, {.x = 10, .time = 100ms, .iterations = kForever}, count);
    // With no time, it writes its start on every frame.
    Transition held = transition(box, {.alpha = 0, .time = 0ms, .iterations = kForever}, count);
    wait(250ms);
    EXPECT_NEAR(box->x(), 5, 1e-3);
    EXPECT_EQ(box->alpha, 1);
    EXPECT_TRUE(pulse.isActive() && held.isActive());
    pulse.cancel();
    held.cancel();
    wait(1s);
    EXPECT_NEAR(box->x(), 5, 1e-3);
    EXPECT_EQ(completions, 0);
}

TEST_F(Transitions, ANodeItsFillAndItsCornersAreCancelledSeparately) {
    transition(box, {.x = 10}, count);
    transitionFill(box, {.r = 0}, count);
    transitionCorners(box, {.x3 = 10}, count);
    wait(250ms);
    transitions::cancel(box);
    transitions::cancelCorners(box);
    wait(1s);
    EXPECT_NEAR(box->x(), 5, 1e-3);
    EXPECT_NEAR(box->path.x3, 5, 1e-3);
    EXPECT_EQ(box->fill.color.r, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(Transitions, PausingAllHoldsOnlyThoseThatExist) {
    transition(box, {.x = 10});
    wait(250ms);
    transitions::pauseAll();
    transition(box, {.y = 10});
    wait(1s);
    EXPECT_NEAR(box->x(), 5, 1e-3);
    EXPECT_EQ(box->y(), 10);
    transitions::resumeAll();
    wait(100ms);
    EXPECT_NEAR(box->x(), 7, 1e-3);
}

TEST_F(Transitions, CallbacksMayCancelEverythingOrRemoveTheirNode) {
    transition(box, {.x = 1, .time = 0ms}, [&] {
        transitions::cancelAll();
        transition(box, {.alpha = 0, .time = 50ms}, count);
    });
    transition(box, {.y = 1, .time = 0ms}, count);
    wait(1s);
    EXPECT_EQ(box->y(), 0);
    EXPECT_EQ(completions, 1);

    Node* doomed = newGroup(nullptr);
    // The write that removes its node goes on running, with what it holds, after its transition is dropped.
    transitionValue(
        doomed, 0, 1, {.time = 0ms},
        [doomed, held = std::string(40, 'x')](double) {
            doomed->remove();
            EXPECT_EQ(held, std::string(40, 'x'));
        },
        count);
    transition(doomed, {.x = 1, .time = 0ms}, count);
    box->remove();
    EXPECT_FALSE(transition(box, {.x = 5}, count).isActive());
    wait(1s);
    EXPECT_EQ(completions, 1);
}

TEST_F(Transitions, OneNumberMovedInPlaceReadsItsStartAfterTheDelayAndHoldsWhilePaused) {
    Transition fade = transition(box, {.alpha = 0, .time = 200ms, .delay = 100ms}, count);
    step(3);
    box->alpha = 0.5;
    wait(200ms);
    EXPECT_NEAR(box->alpha, 0.125, 1e-3);
    fade.pause();
    wait(1s);
    EXPECT_NEAR(box->alpha, 0.125, 1e-3);
    fade.resume();
    wait(50ms);
    EXPECT_EQ(box->alpha, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(Transitions, StepInTheOrderTheyBeganAndAFinishedOneTouchesNoOther) {
    std::string ends;
    const auto note = [&ends](char name) { return Action([&ends, name] { ends += name; }); };
    Transition first = transition(box, {.x = 1, .time = 0ms}, note('a'));
    Transition held = transition(box, {.y = 1, .time = 0ms}, note('b'));
    held.pause();
    step(2);
    // This one begins after the held one, in the room that the first left.
    transition(box, {.alpha = 0, .time = 0ms}, note('c'));
    first.pause();
    first.cancel();
    held.resume();
    step();
    EXPECT_EQ(ends, "abc");
    EXPECT_EQ(box->alpha, 0);
}

TEST_F(Transitions, SeveralNumbersMovedInPlaceReadTheirStartsAfterTheDelayAndPauseWithTheirNode) {
    transition(box, {.y = 10, .scale = 3, .alpha = 0, .delay = 100ms}, count);
    transitionFill(box, {.r = 0, .g = 0, .rotation = 90, .delay = 100ms}, count);
    transitionCorners(box, {.x1 = 10, .y4 = 10, .delay = 100ms}, count);
    step(3);
    box->setY(20);
    box->xScale = 2;
    box->yScale = 5;
    box->alpha = 0.5;
    box->fill.color.g = 0.5;
    box->fill.rotation = 30;
    box->path.x1 = 2;
    wait(300ms);
    const auto expectNumbers = [this](std::vector<double> expected) {
        const std::vector<double> numbers = {box->y(),           box->xScale,       box->yScale,
                                             box->alpha,         box->fill.color.r, box->fill.color.g,
                                             box->fill.rotation, box->path.x1,      box->path.y4};
        for (std::size_t i = 0; i < numbers.size(); ++i) EXPECT_NEAR(numbers[i], expected[i], 1e-3) << i;
    };
    expectNumbers({15, 2.5, 4, 0.25, 0.5, 0.25, 60, 6, 5});
    // Only the node's own transitions hold; its fill's and its corners' go on.
    transitions::pause(box);
    wait(1s);
    expectNumbers({15, 2.5, 4, 0.25, 0, 0, 90, 10, 10});
    EXPECT_EQ(completions, 2);
    transitions::resume(box);
    wait(250ms);
    expectNumbers({10, 3, 3, 0, 0, 0, 90, 10, 10});
    EXPECT_EQ(completions, 3);
}

// Transitions begin, end, pause and are cancelled by the hundred, many in the same frame and some from
// inside the callbacks and writes of others, and the run is checked against a plain simulation of the rule:
// a transition ends on the first frame its time is up, and in a frame they step in the order they began.
TEST_F(Transitions, ManyBeginningAndEndingTogetherEndInTheOrderTheyBegan) {
    constexpr int kNodes = 6, kFrames = 200, kMost = 3000;
    // What transition `id` is: how many frames it lasts, its node, whether it moves a free number, and what
    // it does once: in its first write when it moves a free number, and when it ends otherwise.
    enum class Doing { nothing, beginOne, beginTwo, cancelOne, removeNode };
    struct Plan {
        int frames, node;
        bool writes;
        Doing doing;
        unsigned other;
    };
    std::vector<Plan> plans;
    std::mt19937 draw(5);
    const auto below = [&draw](unsigned n) { return static_cast<int>(draw() % n); };
    for (int id = 0; id < kMost; ++id) {
        const int frames = std::array{0, 1, 2, 3, 12}[below(5)];
        const Doing doing =
            std::array{Doing::nothing,  Doing::nothing,  Doing::nothing,   Doing::beginOne,
                       Doing::beginOne, Doing::beginTwo, Doing::cancelOne, Doing::removeNode}[below(8)];
        plans.push_back({frames, below(kNodes), below(3) == 0, doing, static_cast<unsigned>(draw())});
    }

    std::vector<Ref<Node>> nodes;
    for (int i = 0; i < kNodes; ++i) nodes.push_back(newGroup(nullptr));
    std::vector<Transition> handles;
    std::vector<std::pair<std::int64_t, int>> ended;
    std::function<void(int)> act;
    const std::function<void()> begin = [&] {
        const int id = static_cast<int>(handles.size());
        if (id == kMost) return;
        const Plan& plan = plans[id];
        const Timing timing{.time = kFrameTime * plan.frames};
        const Action done = [&, id] {
            ended.emplace_back(frameCount(), id);
            if (!plans[id].writes) act(id);
        };
        if (plan.writes)
            handles.push_back(transitionValue(
                nodes[plan.node], 0, 1, timing,
                [&act, id, first = true](double) mutable {
                    if (std::exchange(first, false)) act(id);
                },
                done));
        else
            handles.push_back(transition(nodes[plan.node], {.x = 1, .time = timing.time}, done));
    };
    act = [&](int id) {
        const Plan& plan = plans[id];
        if (plan.doing == Doing::beginOne || plan.doing == Doing::beginTwo) begin();
        if (plan.doing == Doing::beginTwo) begin();
        if (plan.doing == Doing::cancelOne) handles[plan.other % handles.size()].cancel();
        if (plan.doing == Doing::removeNode) nodes[plan.other % kNodes]->remove();
    };

    // The same, simulated.
    struct Simulated {
        std::int64_t endsOn, pausedOn = 0;
        int node;
        bool isLive, isPaused = false, hasWritten = false;
    };
    std::vector<Simulated> simulated;
    std::array<bool, kNodes> isRemoved{};
    std::vector<std::pair<std::int64_t, int>> expected;
    std::int64_t frame = frameCount();
    std::function<void(int)> simulateAct;
    const auto simulateBegin = [&] {
        const auto id = static_cast<int>(simulated.size());
        if (id == kMost) return;
        const Plan& plan = plans[id];
        simulated.push_back(
            {.endsOn = frame + std::max(plan.frames, 1), .node = plan.node, .isLive = !isRemoved[plan.node]});
    };
    simulateAct = [&](int id) {
        const Plan& plan = plans[id];
        if (plan.doing == Doing::beginOne || plan.doing == Doing::beginTwo) simulateBegin();
        if (plan.doing == Doing::beginTwo) simulateBegin();
        if (plan.doing == Doing::cancelOne) simulated[plan.other % simulated.size()].isLive = false;
        if (plan.doing == Doing::removeNode) {
            const int node = static_cast<int>(plan.other % kNodes);
            isRemoved[node] = true;
            for (Simulated& other : simulated)
                if (other.node == node) other.isLive = false;
        }
    };
    const auto simulateStep = [&] {
        ++frame;
        for (std::size_t id = 0, count = simulated.size(); id < count; ++id) {
            if (!simulated[id].isLive || simulated[id].isPaused) continue;
            if (plans[id].writes && !std::exchange(simulated[id].hasWritten, true))
                simulateAct(static_cast<int>(id));
            if (!simulated[id].isLive || frame < simulated[id].endsOn) continue;
            simulated[id].isLive = false;
            expected.emplace_back(frame, static_cast<int>(id));
            if (!plans[id].writes) simulateAct(static_cast<int>(id));
        }
    };
    const auto simulatePause = [&](Simulated& one) {
        if (one.isLive && !std::exchange(one.isPaused, true)) one.pausedOn = frame;
    };
    const auto simulateResume = [&](Simulated& one) {
        if (one.isLive && std::exchange(one.isPaused, false)) one.endsOn += frame - one.pausedOn;
    };

    std::mt19937 drive(9);
    for (int i = 0; i < kFrames; ++i) {
        for (int starts = static_cast<int>(drive() % 6); starts > 0; --starts) {
            begin();
            simulateBegin();
        }
        if (!handles.empty()) {
            const std::size_t paused = drive() % handles.size(), resumed = drive() % handles.size();
            handles[paused].pause();
            simulatePause(simulated[paused]);
            handles[resumed].resume();
            simulateResume(simulated[resumed]);
        }
        if (drive() % 30 == 0) {
            transitions::pauseAll();
            for (Simulated& one : simulated) simulatePause(one);
        } else if (drive() % 10 == 0) {
            transitions::resumeAll();
            for (Simulated& one : simulated) simulateResume(one);
        }
        for (int node = 0; node < kNodes; ++node) {
            if (!nodes[node]->isRemoved()) continue;
            nodes[node] = newGroup(nullptr);
            isRemoved[node] = false;
        }
        step();
        simulateStep();
        ASSERT_EQ(ended, expected) << "on frame " << frame;
    }
    EXPECT_GT(ended.size(), 400u);
    for (std::size_t id = 0; id < handles.size(); ++id)
        EXPECT_EQ(handles[id].isActive(), simulated[id].isLive) << id;
}

TEST(Easing, EveryCurveIsContinuousUpToItsEnds) {
    for (int curve = 0; curve <= static_cast<int>(Easing::outBounce); ++curve) {
        const auto easing = static_cast<Easing>(curve);
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(ease(easing, i / 1000.0), ease(easing, (i + 1) / 1000.0), 0.02)
                << curve << " at " << i;
    }
}

}  // namespace
}  // namespace mirefall
