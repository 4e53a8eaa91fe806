/*
 * Drives whole runs frame by frame and compares a trace string, or the requests the device
 * records, with what is expected. Scenes and callbacks append their own marks to the trace, so one
 * comparison checks both what ran and in which order. endRun tears a run down and restart begins a
 * new one with the options as they stand, so options are set before restart.
 */
#include "support/runFixture.h"

namespace mirefall {
namespace {

/// Writes each step of its life to a trace.
struct Traced : Scene {
    Traced(std::string name, std::string& trace, Action onCreate)
        : name(std::move(name)), trace(trace), onCreate(std::move(onCreate)) {}
    ~Traced() override { trace += "~" + name + " "; }
    void create(Group*) override {
        trace += "+" + name + " ";
        onCreate();
    }
    void shown() override { trace += "!" + name + " "; }
    void destroy() override { trace += "-" + name + " "; }

    std::string name;
    std::string& trace;
    Action onCreate;
};

struct Runs : RunFixture {
    // Scenes still alive write to trace as they are destroyed, so the run has to end here, while
    // that member exists.
    ~Runs() override { endRun(); }
    void define(std::string name, Action onCreate = {}) {
        scenes::define(name, [=, this] { return std::make_unique<Traced>(name, trace, onCreate); });
    }
    std::string trace;
};

TEST_F(Runs, AFrameTakesItsStepsInOrder) {
    const auto note = [this](const char* name) { return [=, this] { trace += name; }; };
    frameEvents().lateUpdate.add(note("late"));
    frameEvents().enterFrame.add(note("frame "));
    transition(newGroup(nullptr), {.x = 1, .time = 1ms}, note("transition "));
    timers::start(1ms, note("timer "));
    device::events().started.add(note("event "));
    // The callbacks were added in the reverse of the expected order and both 1ms spans fit in one
    // frame, so only the frame's own phases can give this trace.
    step();
    EXPECT_EQ(trace, "event timer transition frame late");
}

TEST_F(Runs, ALeftSceneIsDestroyedAtOnceAndFreedAtTheEndOfTheFrame) {
    define("a");
    define("b", [] { scenes::gotoScene("a", 100ms); });
    const auto overlay = newGroup(nullptr);
    scenes::gotoScene("a");
    scenes::gotoScene("nowhere");
    // b leaves for a from inside its own create, so b gets its destroy before this call returns.
    // The new a is not shown yet, as its change takes 100ms.
    scenes::gotoScene("b");
    EXPECT_EQ(std::exchange(trace, {}), "+a !a -a +b -b +a ");
    EXPECT_TRUE(logged("nowhere"));
    EXPECT_EQ(stage()->children().back(), overlay.get());

    transitions::cancelAll();
    // Seven frames of 1/60 s are about 117ms, just past the 100ms change, which completes although
    // all transitions were cancelled.
    step(7);
    EXPECT_EQ(trace, "~a ~b !a ");
    EXPECT_EQ(stage()->children().front()->alpha, 1);
}

struct Grudge {
    Ref<Node> node;
    ~Grudge() {
        // Started while the state is being destroyed, this timer holds the node and must be freed
        // as well for the node's count to fall to 1.
        timers::start(1s, [node = node] {});
        print("states may use the platform as they go");
    }
};

TEST_F(Runs, EndingFreesEverythingAndLeavesHandlesHarmless) {
    const auto token = std::make_shared<int>();
    const auto node = runState<Grudge>().node = newGroup(nullptr);
    // Node and listener hold each other, a cycle that reference counting alone cannot free; the
    // timer below holds its own handle in the same way.
    node->onTouch.add([node, token](const TouchEvent&) { return true; });
    const auto timer = std::make_shared<Timer>();
    *timer = timers::start(
        1s, [timer, token] {}, kForever);
    Transition move = transition(node, {.x = 1}, [node, token] {});
    frameEvents().enterFrame.add([token] {});
    define("a", [token] {});
    scenes::gotoScene("a");

    endRun();
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_EQ(node->useCount(), 1);
    EXPECT_EQ(trace, "+a !a -a ~a ");
    timer->cancel();
    move.cancel();
    node->remove();

    restart();
    EXPECT_EQ(frameCount(), 0);
    EXPECT_EQ(runState<Grudge>().node, nullptr);
}

TEST_F(Runs, DocumentsThatCannotBeWrittenStopTheStart) {
    // /dev/null is a device, not a directory, so nothing can be created beneath it.
    options.documents = "/dev/null/saves";
    EXPECT_THROW(restart(), StartupError);
}

TEST_F(Runs, OnlyHttpsAndMailAddressesAreOpened) {
    for (const char* url : {"http://example.org", "file:///etc/passwd", "--help", "https://a\nb", ""})
        EXPECT_FALSE(device::openUrl(url)) << url;
    EXPECT_TRUE(device::openUrl("https://example.org") && device::openUrl("mailto:a@example.org"));
    EXPECT_EQ(device::requests().openedUrls.size(), 2u);
}

TEST_F(Runs, RemindersFallDueInTheirOrderWhileTheGameRuns) {
    options.date = 1'700'000'000;
    restart();
    const auto texts = [](const std::vector<LocalNotification>& list) {
        std::vector<std::string> out;
        for (const LocalNotification& n : list) out.push_back(n.text);
        return out;
    };
    device::scheduleNotification({.inSeconds = 2, .text = "later"});
    device::scheduleNotification({.inSeconds = 1, .text = "sooner"});
    device::scheduleNotification({.inSeconds = 2, .text = "later too"});
    EXPECT_EQ(texts(device::requests().notifications),
              (std::vector<std::string>{"sooner", "later", "later too"}));
    EXPECT_EQ(device::requests().notifications.front().dueAt, 1'700'000'001);

    // The first reminder falls due after 60 frames of 1/60 s, so 59 show nothing. The other two
    // tie at 120 frames and keep the order they were scheduled in.
    step(59);
    EXPECT_TRUE(device::requests().shownNotifications.empty());
    step(1);
    EXPECT_EQ(texts(device::requests().shownNotifications), std::vector<std::string>{"sooner"});
    step(60);
    EXPECT_EQ(texts(device::requests().shownNotifications),
              (std::vector<std::string>{"sooner", "later", "later too"}));
    EXPECT_TRUE(device::requests().notifications.empty());

    device::scheduleNotification({.inSeconds = 1, .text = "never"});
    device::cancelNotifications();
    step(120);
    EXPECT_EQ(device::requests().shownNotifications.size(), 3u);
}

}  // namespace
}  // namespace mirefall
