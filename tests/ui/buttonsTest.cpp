/*
 * Drives real buttons, a dragger and a keyboard selector with simulated touches and key names, and
 * counts in `clicks` what gets through. The buttons from addButton share that one counter, so a
 * test learns how many clicks passed, not which button gave them. A click starts a cool-down that
 * silences the other buttons too, so tests that expect a second click wait it out first.
 */
#include "ui/uiFixture.h"

namespace mirefall {
namespace {

constexpr Vec2 kLeft{100, 100}, kRight{400, 100};

struct Buttons : UiFixture {
    Ref<Button> addButton(Vec2 place = kLeft) {
        return createButton(newRect(nullptr, place.x, place.y, 100, 100), [this] { ++clicks; });
    }
    // The finger covers the whole way in one move event and is lifted at the same spot, so a
    // button or dragger sees no positions in between.
    void drag(Vec2 from, Vec2 by) {
        touch(TouchPhase::began, from);
        touch(TouchPhase::moved, from + by);
        touch(TouchPhase::ended, from + by);
    }
    int clicks = 0;
};

TEST_F(Buttons, OneClickSilencesAllOfThemBriefly) {
    addButton(kLeft);
    addButton(kRight);
    tap(kLeft);
    tap(kRight);
    EXPECT_EQ(clicks, 1);

    // The cool-down must end even when the timers are stopped while it runs; otherwise the buttons
    // of the next scene would stay silent.
    util::stopAllTimers();  // As leaving a scene does.
    wait(220ms);
    tap(kRight);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Buttons, AFingerMayStrayTwentyUnits) {
    addButton();
    // 21 units is one too many. The second drag strays 20 on both axes, about 28 in a straight
    // line, and still clicks, so the axes are judged separately.
    drag(kLeft, {0, 21});
    EXPECT_EQ(clicks, 0);
    drag(kLeft, {20, -20});
    EXPECT_EQ(clicks, 1);
}

// It grows under the finger about the size it is drawn at, and goes back to that size: a quick second tap,
// while it is still shrinking, is no reason to end smaller.
TEST_F(Buttons, OneDrawnLargerGoesBackToItsOwnSize) {
    const Ref<Button> button = addButton();
    button->node()->setScale(2);
    touch(TouchPhase::began, kLeft);
    wait(300ms);
    // Growth is relative to the scale the button had: 2 * 1.1 = 2.2, not 1.1.
    EXPECT_DOUBLE_EQ(button->node()->xScale, 2.2);
    touch(TouchPhase::ended, kLeft);
    // Long enough for the cool-down to end, so that the second tap counts, yet short enough to
    // catch the button shrinking.
    wait(210ms);
    tap(kLeft);
    EXPECT_EQ(clicks, 2);
    wait(600ms);
    EXPECT_DOUBLE_EQ(button->node()->xScale, 2);
    EXPECT_DOUBLE_EQ(button->node()->yScale, 2);
}

TEST_F(Buttons, DisabledOnesOnlyComplain) {
    soundMng::effetto("bottoneDisabilitato").loadSoundEffect();
    const auto button = createCoolButtonMenu(
        16, [this] { ++clicks; }, 400, 200, nullptr);
    // press() finds the button by its label 16, so the same tap is made while it is disabled and
    // after it is enabled.
    disabilitaBottone(button);
    press(16);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(soundMng::effetto("bottoneDisabilitato").isPlayed());
    abilitaBottone(button);
    press(16);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, NoneIsLeftHeldDownByAnothersCooldown) {
    const Ref<Button> held = addButton(kLeft);
    addButton(kRight);
    // A second finger holds the left button while a tap clicks the right one. The release then
    // falls into the cool-down: it must not click, but it still has to clear `isPressed`.
    setMultitouch(true);
    touch(TouchPhase::began, kLeft, 2);
    ASSERT_TRUE(held->isPressed);
    tap(kRight);
    touch(TouchPhase::ended, kLeft, 2);
    EXPECT_FALSE(held->isPressed);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, OneMayRemoveItselfAndLeavesNothingBehind) {
    const Ref<RoundButton> round = createCoolButton(nullptr, kLeft.x, kLeft.y, {});
    // The callback holds a reference to the very button that owns it. The one reference left at
    // the end is the local `round`, so removal has to drop the callback as well.
    round->button->cbAction = [round] { round->remove(); };
    tap(kLeft);
    step();
    EXPECT_FALSE(buttonOf(round));
    EXPECT_EQ(round->useCount(), 1);
}

TEST_F(Buttons, VibrationFollowsTheSetting) {
    vibra(Vibration::selection);
    wait(400ms);
    EXPECT_EQ(device::requests().vibrations.size(), 0u);
    gameProgress::settings().vibra = true;
    // The list of requests is never emptied here, but it was still empty just before, so the four
    // entries come from this one call.
    vibra(Vibration::impact, 2);
    wait(400ms);
    EXPECT_EQ(device::requests().vibrations.size(), 4u);
}

TEST_F(Buttons, ADraggerKeepsToItsLimitsAndReportsItsGoal) {
    const Ref<Shape> stick = newRect(nullptr, kLeft.x, kLeft.y, 50, 50);
    createDragger(stick, stick, 100, 100, 0, 200, {}, 180, [this] { ++clicks; });
    drag(kLeft, {30, 40});
    // Both x limits are 100, so the 30 sideways is lost and just the 40 downwards counts.
    EXPECT_EQ(stick->position(), (Vec2{100, 140}));
    // 140 + 60 would land on the limit of 200. The move is refused as a whole, not cut short, so
    // the stick stays at 140 and no goal is reported.
    drag(stick->position(), {0, 60});
    EXPECT_EQ(stick->y(), 140);
    EXPECT_EQ(clicks, 0);
    // 140 + 35 = 175 is 5 short of the goal of 180 and already counts as reaching it.
    drag(stick->position(), {0, 35});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, TheSelectorSkipsWrapsAndRestsBetweenPresses) {
    std::vector<Ref<Button>> buttons;
    for (int i = 0; i < 7; ++i) buttons.push_back(addButton());
    const Ref<KeySelector> selector = creaSelettoreTastiera(buttons);
    const auto after = [&](const char* name) {
        selector->onKeyPresssing({name});
        return selector->getSelButtonIdx();
    };

    // Positions count from 1, so this disables number 2: going down from 1 lands on 3. Without
    // `quadNav`, "right" changes nothing.
    buttons[1]->disabled = true;
    EXPECT_EQ(after("up"), 7);
    EXPECT_EQ(after("down"), 1);
    EXPECT_EQ(after("down"), 3);
    EXPECT_EQ(after("right"), 3);

    // The presses come at 0, 100 and 300 ms. The one at 100 falls into the rest after the first,
    // which leaves two clicks.
    for (const Millis pause : {100ms, 200ms, 0ms}) {
        after("e");
        wait(pause);
    }
    EXPECT_EQ(clicks, 2);

    // With three columns "down" adds 3: 3 becomes 6, then 9 wraps to 9 - 7 = 2. Number 2 must be
    // enabled again, or it would be skipped.
    buttons[1]->disabled = false;
    selector->quadNav = true;
    selector->columnsNum = 3;
    EXPECT_EQ(after("down"), 6);
    EXPECT_EQ(after("down"), 2);

    // With nothing left to select the index is 0, which is no button's position.
    for (const Ref<Button>& button : buttons) button->disabled = true;
    EXPECT_EQ(after("down"), 0);
}

}  // namespace
}  // namespace mirefall
