/*
 * Checks transitions by the values they have written after a known time, at 60 frames a second. A
 * move given no time lasts 500ms and is linear, so after 250ms its value is halfway. Completions
 * are counted, and a cancelled or dropped transition adds nothing to the count. Starting,
 * cancelling and removing are also done from inside callbacks, while transitions are being
 * stepped.
 */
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
    // Moved during the delay, so x goes from 100.3 to 0.3. At 350ms it is 250ms into its 500ms,
    // hence 50.3.
    box->setX(100.3);
    wait(300ms);
    EXPECT_NEAR(box->x(), 50.3, 1e-3);
    step(14);
    EXPECT_EQ(completions, 0);
    step();
    EXPECT_EQ(completions, 1);
    // Compared exactly: a start plus a distance, in floating point, could miss 0.3 by a rounding
    // error.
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
    // In the same order as numbers, as one index serves both. Halfway, a width of 10 stands at (10
    // + 30) / 2 = 20 while the other seven values keep still.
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
    // The middle of the second iteration, where the value is at its target; an iteration ends back
    // at the start.
    wait(300ms);
    EXPECT_NEAR(box->y(), 10, 1e-3);
    wait(100ms);
    EXPECT_EQ(box->y(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(Transitions, ANodeItsFillAndItsCornersAreCancelledSeparately) {
    transition(box, {.x = 10}, count);
    transitionFill(box, {.r = 0}, count);
    transitionCorners(box, {.x3 = 10}, count);
    wait(250ms);
    // Stops the move of x but neither the fill nor the corners. The fill is left to finish and
    // gives the single completion.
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
    // 250ms before the pause and 100ms after it make 350ms of 500ms, so x is at 7 of 10.
    wait(100ms);
    EXPECT_NEAR(box->x(), 7, 1e-3);
}

TEST_F(Transitions, CallbacksMayCancelEverythingOrRemoveTheirNode) {
    transition(box, {.x = 1, .time = 0ms}, [&] {
        // Also drops the move of y, which is due in this same frame, while the fade started next
        // is spared.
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
            // Drops the transition whose function is running, and held is read afterwards. Its 40
            // characters exceed the small buffer of common std::string implementations, so they
            // lie on the heap and would be lost with a closure freed too early.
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
    // 250ms in all, so 150ms into the 200ms: a quarter of 0.5 is left.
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
    // This handle's transition has ended; pausing or cancelling through it must not reach the one
    // that took its room.
    first.pause();
    first.cancel();
    held.resume();
    step();
    EXPECT_EQ(ends, "abc");
    EXPECT_EQ(box->alpha, 0);
}

TEST(Easing, EveryCurveIsContinuousUpToItsEnds) {
    // Casts each number from 0 to outBounce, so the enumerators need to be without gaps. A step of
    // 1/1000 may change the curve by at most 0.02, which a jump would exceed.
    for (int curve = 0; curve <= static_cast<int>(Easing::outBounce); ++curve) {
        const auto easing = static_cast<Easing>(curve);
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(ease(easing, i / 1000.0), ease(easing, (i + 1) / 1000.0), 0.02)
                << curve << " at " << i;
    }
}

}  // namespace
}  // namespace mirefall
