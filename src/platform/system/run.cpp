/*
 * Sets up a run, drives its frames and takes it down again. `play` turns elapsed time into steps
 * of fixed length and draws after them, while other callers can use `step` and `draw` directly.
 * The input methods only post closures, which the next step delivers in one place, ahead of the
 * timers and the frame listeners. Free functions such as `runOptions` find the run through
 * `currentRun`.
 */
#include "platform/system/run.h"

#include <unistd.h>

#include <cstdio>
#include <thread>

#include "platform/audio/audio.h"
#include "platform/core/guard.h"
#include "platform/input/dispatch.h"
#include "platform/platform.h"
#include "platform/render/renderer.h"
#include "platform/system/network.h"
#include "platform/system/window.h"

namespace mirefall {
namespace {

using WallClock = std::chrono::steady_clock;

/// A machine that falls further behind than this slows the game down instead of freezing the picture.
constexpr Millis kLongestCatchUp = 5 * kFrameTime;
/// A step may come this early, so that a 60 Hz screen's jitter does not skip one frame and double the next.
constexpr Millis kEarliestStep = 2ms;
// While suspended, the loop looks for events this often, so a return to the game may wait up to 50
// ms.
constexpr Millis kSuspendedNap = 50ms;

// Null outside a run. The destructor clears it only after the run states are gone, so that their
// destructors can still reach the options and the window.
Run* currentRun = nullptr;

void prepareDocuments(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // An existing folder is no error above, so its permissions are tested here; making files in it
    // needs both write and search permission.
    if (error || access(folder.c_str(), W_OK | X_OK) != 0)
        throw StartupError(concat("The documents folder ", folder, " cannot be written."));
}

/// Lets go of everything that points into the modules' states while those still exist.
void dropCallbacks() {
    // The scene goes first, so that timers, transitions or listeners which its `destroy` adds are
    // caught by the lines below.
    scenes::removeCurrent();
    guarded("the removal of the stage", [] { stage()->removeChildren(); });
    timers::cancelAll();
    transitions::cancelAll();
    frameEvents().enterFrame.clear();
    frameEvents().lateUpdate.clear();
    // Frees the scene object that `removeCurrent` only set aside.
    scenes::endFrame();
}

}  // namespace

Run::Run(RunOptions options) : options_(std::move(options)) {
    if (currentRun) throw std::logic_error("Only one run may exist at a time.");
    detail::destroyRunStates();  // Handles that outlived the last run may have made some.
    if (!options_.documents.empty()) prepareDocuments(options_.documents);
    if (options_.device.appVersion.empty()) options_.device.appVersion = MIREFALL_VERSION;
    if (!options_.headless) window_ = std::make_unique<Window>(options_);
    // Set after the checks and the window, since a constructor that throws runs no destructor to
    // clear it.
    currentRun = this;

    // Made first, so that they go last and serve the destructors of all other states.
    logEvents();
    frameEvents();
    device::events();
    screen::onRefreshed();
    inputEvents();
    timers::cancelAll();
    transitions::cancelAll();
    seedRandom(options_.seed);

    // Posted instead of called, so that listeners added between the constructor and the first step
    // still hear it.
    input::post([] { device::events().started(); });
    if (!options_.deepLink.empty()) input::post([this] { device::events().opened(options_.deepLink); });
    refreshScreen();
}

// `window_` is destroyed after this body, so a GL context that was made still exists while the run
// states go.
Run::~Run() {
    dropCallbacks();
    detail::destroyRunStates();
    currentRun = nullptr;
}

int Run::play() {
    glContext::makeCurrent();
    auto last = WallClock::now();
    // Starts with one frame owed, so the first pass steps and draws at once.
    Millis owed = kFrameTime;
    while (!isExitRequested()) {
        window_->deliverEvents(*this);
        const auto time = WallClock::now();
        // Adds the time since the last pass. With 0.2 frames owed and 1.1 passed, 1.3 are owed:
        // one step runs and 0.3 stay for later. After a stall of 20 frames, only 5 are made up.
        owed = std::min<Millis>(owed + (time - std::exchange(last, time)), kLongestCatchUp);
        if (isSuspended_) {
            // Time spent suspended is not made up later.
            owed = {};
            std::this_thread::sleep_for(kSuspendedNap);
        } else if (owed < kFrameTime - kEarliestStep) {
            std::this_thread::sleep_for(kFrameTime - kEarliestStep - owed);
        } else {
            // The first step may run up to 2 ms early, which leaves `owed` slightly negative and
            // lengthens the next wait, so the average rate holds. Further steps need a whole frame
            // owed, and all of them share one picture.
            do {
                step();
                owed -= kFrameTime;
            } while (owed >= kFrameTime && !isExitRequested());
            render::drawFrame(window_->size().width, window_->size().height);
            window_->present();
        }
    }
    // Suspending delivers the input still waiting and comes before the exit event; it does nothing
    // if the run is already suspended.
    suspend();
    guarded("an exit listener", [] { device::events().exiting(); });
    if (!fatalError()) return 0;
    std::fprintf(stderr, "The game stopped on an error: %s.\n", fatalError()->c_str());
    return 1;
}

void Run::step() {
    // The clock moves first, so that everything below sees this frame's time.
    advanceClock();
    input::deliverPosted();
    guarded("a network answer", network::poll);
    device::deliverDueNotifications();
    timers::step();
    transitions::step();
    guarded("a sprite listener", stepSprites);
    guarded("a frame listener", frameEvents().enterFrame);
    physics::step();
    guarded("an after-frame listener", frameEvents().lateUpdate);
    audio::step();
    // Comes last, so a scene left during this frame outlives the listeners above.
    scenes::endFrame();
}

int Run::draw() {
    // Makes the window if there is none yet, which is how a headless run gets its GL context.
    glContext::makeCurrent();
    const int drawCalls = render::drawFrame(window_->size().width, window_->size().height);
    render::finish();
    return drawCalls;
}

void Run::touch(TouchPhase phase, int finger, Vec2 position) {
    input::post([=] { input::dispatchTouch(phase, finger, position); });
}

void Run::touch(TouchPhase phase, int finger) {
    input::post([=] { input::dispatchTouch(phase, finger, std::nullopt); });
}

void Run::wheel(Vec2 position, Vec2 notches) {
    input::post([=] { input::dispatchWheel(position, notches); });
}

void Run::hover(Vec2 position) {
    input::post([=] { inputEvents().hover(position); });
}

void Run::key(std::string_view name, KeyPhase phase) {
    // The name is copied, since the caller's text may be gone when the closure runs.
    input::post([name = std::string(name), phase] { input::dispatchKey(name, phase); });
}

void Run::type(std::string_view text) {
    input::post([text = std::string(text)] {
        // The focus is looked up on delivery; text that finds no field then is dropped.
        if (NativeTextField* field = keyboardFocus()) field->type(text);
    });
}

void Run::refreshScreen() {
    input::post([] { screen::onRefreshed()(); });
}

void Run::suspend() {
    if (std::exchange(isSuspended_, true)) return;
    // Delivered before the touches are cancelled, so that one which began just now is cancelled
    // too.
    input::deliverPosted();
    input::cancelTouches();
    guarded("a suspend listener", device::events().suspended);
    audio::setSuspended(true);
}

void Run::resume() {
    // Does nothing unless the run was suspended, so callers need not check.
    if (!std::exchange(isSuspended_, false)) return;
    audio::setSuspended(false);
    guarded("a resume listener", device::events().resumed);
    refreshScreen();
}

bool Run::isExitRequested() const {
    return device::isExitRequested() || fatalError();
}

const RunOptions& runOptions() {
    // Without a run, callers still get a valid reference, to options kept as a run state.
    return currentRun ? currentRun->options_ : runState<RunOptions>();
}

void glContext::makeCurrent() {
    if (!currentRun) throw std::logic_error("Drawing needs a run.");
    if (!currentRun->window_) currentRun->window_ = std::make_unique<Window>(currentRun->options_);
}

bool glContext::exists() {
    return currentRun && currentRun->window_;
}

}  // namespace mirefall
