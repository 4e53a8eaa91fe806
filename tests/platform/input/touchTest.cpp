/*
 * Drives the run with made-up fingers, keys and wheel turns and checks who hears them. The touch
 * tests write each event into one shared trace, in the order of delivery, and heard() reads and
 * empties it, so each expectation covers just the events since the last one. The typing test
 * splits keys between a field and the game, and the scrolling tests read the content's position
 * after drags and waits.
 */
#include "support/runFixture.h"

namespace mirefall {
namespace {

using enum TouchPhase;

struct Touch : RunFixture {
    Touch() {
        inputEvents().touch.add([this](const TouchEvent& event) { return note("app", event, false); });
    }

    bool note(std::string_view name, const TouchEvent& event, bool handles) {
        // The phase's number picks its letter, so the string has to keep the order of the
        // enumerators.
        trace += concat(name, ':', "bmec"[static_cast<int>(event.phase)], ' ');
        return handles;
    }
    /// A square of 100 around (100, 100) that notes its touches.
    Ref<Shape> square(std::string name, bool handles, Group* parent = nullptr) {
        const auto shape = newRect(parent, 100, 100, 100, 100);
        shape->onTouch.add([=, this](const TouchEvent& event) { return note(name, event, handles); });
        return shape;
    }
    std::string heard() { return std::exchange(trace, {}); }

    std::string trace;
};

TEST_F(Touch, GoesFrontToBackUntilHandledAndSkipsWhatAListenerRemoved) {
    const auto back = square("back", true);
    const auto group = newGroup(nullptr);
    group->onTouch.add([this](const TouchEvent& event) { return note("group", event, false); });
    const auto front = square("front", false, group);
    touch(began, {100, 100});
    EXPECT_EQ(heard(), "front:b group:b back:b ");

    // Emptying the stage takes away the group and the back square while the touch is still on its
    // way to them; the application's listener is no node and still hears it.
    front->onTouch.add([&](const TouchEvent&) {
        stage()->removeChildren();
        return false;
    });
    touch(ended, {100, 100});
    EXPECT_EQ(heard(), "front:e app:e ");
}

TEST_F(Touch, FocusIsPerFingerAndEndsWithTheTouchOrTheNode) {
    const auto stick = square("stick", true);
    TouchEvent last;
    stick->onTouch.add([&](const TouchEvent& event) {
        setTouchFocus(event.target, event.id);
        last = event;
        return true;
    });
    touch(began, {90, 95});
    // The finger has not moved, so this adds nothing to the trace; the move to (500, 300) is off
    // the square and reaches it through the focus alone.
    touch(moved, {90, 95});
    touch(began, {500, 300}, 2);
    touch(moved, {500, 300});
    EXPECT_EQ(heard(), "stick:b app:b stick:m ");
    EXPECT_EQ((Vec2{last.xStart, last.yStart}), (Vec2{90, 95}));

    // Suspending cancels both fingers and ends the focus: the new touch goes to the application,
    // and the late end of finger 2 is not heard.
    run().suspend();
    run().resume();
    touch(began, {500, 300});
    touch(ended, {500, 300}, 2);
    EXPECT_EQ(heard(), "stick:c app:c app:b ");

    touch(began, {100, 100}, 3);
    stick->remove();
    touch(ended, {100, 100}, 3);
    EXPECT_EQ(heard(), "stick:b app:e ");
}

TEST_F(Touch, ATapNeedsAStillFingerAndANodeThatWasThereAllAlong) {
    int taps = 0;
    const auto countTaps = [&](Node* node) { node->onTap.add([&](const TapEvent&) { return ++taps > 0; }); };
    const auto button = square("button", true);
    countTaps(button);
    tap({100, 100});
    EXPECT_EQ(taps, 1);

    touch(began, {100, 100});
    // Coming back to the start does not make up for having strayed.
    touch(moved, {130, 100});
    touch(ended, {100, 100});
    EXPECT_EQ(taps, 1);

    touch(began, {100, 100});
    button->remove();
    // The popup lies under the finger when it lifts but never had the touch's beginning.
    countTaps(square("popup", true));
    touch(ended, {100, 100});
    EXPECT_EQ(taps, 1);
}

using Typing = RunFixture;

TEST_F(Typing, AFieldEditsByCharactersAndKeepsItsKeysFromTheGame) {
    const auto field = newNativeTextField(nullptr);
    std::vector<InputPhase> phases;
    std::string gameKeys;
    field->onInput.add([&](InputPhase phase) { phases.push_back(phase); });
    inputEvents().key.add([&](const KeyEvent& event) {
        if (!event.ignore && event.phase == KeyPhase::down) gameKeys += event.keyName + " ";
        return false;
    });
    setKeyboardFocus(field);
    type("né😀\nè");
    pressKey("deleteBack");
    EXPECT_EQ(field->text(), "né");
    // The end lies far past the two characters and is cut to the text, so the next input replaces
    // it all.
    field->setSelection(0, 99);
    type("ж");
    EXPECT_EQ(field->text(), "ж");
    pressKey("enter");
    pressKey("back");
    using enum InputPhase;
    // One editing phase stands for each typed string or deletion, not for each character;
    // selecting reports none.
    EXPECT_EQ(phases, (std::vector{InputPhase::began, editing, editing, editing, submitted}));

    field->remove();
    type("x");
    pressKey("w");
    EXPECT_EQ(field->text(), "ж");
    EXPECT_EQ(gameKeys, "back w ");
}

struct Scrolling : RunFixture {
    // The view shows x 300 to 500 and y 100 to 300. The row fills the left half, 1000 high, so the
    // content can go up by 1000 - 200 = 800 at most, and drags at x 450 miss the row.
    Ref<ScrollView> view = newScrollView(nullptr, {.x = 400, .y = 200, .width = 200, .height = 200});
    Ref<Shape> row = newRect(view->content(), 50, 500, 100, 1000);

    void drag(double fromY, double stepY, int steps) {
        touch(began, {450, fromY});
        for (int i = 1; i <= steps; ++i) touch(moved, {450, fromY + stepY * i});
    }
    void release() {
        run().touch(ended, 1);
        wait(5s);
    }
    double y() const { return view->contentPosition().y; }
};

TEST_F(Scrolling, FollowsTheFingerCoastsAndSpringsBackFromItsEnds) {
    drag(150, 10, 10);
    // Pulled 100 past the top, the content follows by less than the finger.
    EXPECT_GT(y(), 0);
    EXPECT_LT(y(), 100);
    release();
    EXPECT_EQ(y(), 0);

    drag(250, -5, 10);
    EXPECT_EQ(y(), -50);
    release();
    EXPECT_LT(y(), -150);

    drag(290, -60, 3);
    release();
    EXPECT_EQ(y(), -800);
    run().wheel({400, 200}, {0, 1});
    step();
    EXPECT_EQ(y(), -760);
}

TEST_F(Scrolling, TakesATouchOverFromAButtonAndClipsTouches) {
    int rowTouches = 0;
    row->onTouch.add([&](const TouchEvent& event) {
        ++rowTouches;
        if (event.phase == moved) view->takeFocus(event);
        return true;
    });
    // The row reaches down to here, but the view ends at 300.
    tap({350, 350});
    EXPECT_EQ(rowTouches, 0);
    touch(began, {350, 250});
    touch(moved, {350, 240});
    // The view has the focus since the last move, so the row hears no third touch and the content
    // goes up by at least these 40.
    touch(moved, {350, 200});
    touch(ended, {350, 200});
    EXPECT_EQ(rowTouches, 2);
    EXPECT_LE(y(), -40);

    view->scrollToBottom(100ms);
    wait(100ms);
    EXPECT_EQ(y(), -800);
    // The view goes away inside its own event, in the middle of a scroll.
    view->onScrolled.add([this] { discard(view); });
    view->scrollTo({0, 0});
    wait(1s);
    EXPECT_EQ(view, nullptr);
}

}  // namespace
}  // namespace mirefall
