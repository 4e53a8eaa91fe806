/*
 * Routes the pilot's steps through two hooks that count them against the budget, time them and
 * fail when the clock stands still. The input helpers send their event first and then step, so
 * they pass the same checks. The frame number lives in the shared report, which the play loop
 * reads too.
 */
#include "pilot/wander/frames.h"

#include <chrono>

#include "platform/core/log.h"
#include "platform/time/clock.h"

namespace mirefall {

Frames::Frames(Pilot& pilot, std::int64_t budget, std::chrono::seconds longestFrame, WanderReport& report)
    : pilot_(pilot),
      budget_(budget),
      report_(report),
      watchdog_(longestFrame, concat("wander with seed ", pilot.options().seed)) {
    pilot_.watchSteps([this] { beforeStep(); }, [this] { afterStep(); });
}

Frames::~Frames() {
    // The hooks captured `this`, so they must be gone before the object is.
    pilot_.watchSteps({}, {});
}

std::string Frames::whereabouts() const {
    return concat("frame ", report_.frames, " of the wander, at ", place, ", after ", action);
}

void Frames::step(int count) {
    pilot_.step(count);
}

void Frames::beforeStep() {
    // Thrown before the step runs, so the count stops exactly at the budget.
    if (report_.frames >= budget_) throw OutOfFrames();
    clockBefore_ = frameCount();
    watchdog_.frameBegins(report_.frames, concat(place, ", after ", action));
    stepStart_ = std::chrono::steady_clock::now();
}

void Frames::afterStep() {
    if (report_.frames % kDrawEvery == 0) pilot_.run().draw();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - stepStart_).count();
    watchdog_.frameEnds();
    if (frameCount() == clockBefore_) throw PilotFailure("the game's clock did not move on");
    if (ms > report_.slowestFrameMs) {
        report_.slowestFrameMs = ms;
        report_.slowestFrame = whereabouts();
    }
    // Counted last, so that the drawing test and `whereabouts` above use the number of the frame
    // just run, from 0.
    ++report_.frames;
}

void Frames::until(std::string_view what, const Hook<bool()>& condition) {
    // Tested before each step, so a condition that already holds costs no frame.
    for (int frames = 0; !condition(); ++frames) {
        if (frames == Pilot::kPatienceFrames)
            throw PilotFailure(concat("no progress: ", what, " did not come in ", frames, " frames"));
        step();
    }
}

void Frames::touch(TouchPhase phase, int finger, Vec2 position) {
    pilot_.run().touch(phase, finger, position);
    step();
}

void Frames::tap(Vec2 position) {
    touch(TouchPhase::began, Pilot::kTapFinger, position);
    touch(TouchPhase::ended, Pilot::kTapFinger, position);
}

void Frames::key(std::string_view name, KeyPhase phase) {
    pilot_.run().key(name, phase);
    step();
}

}  // namespace mirefall
