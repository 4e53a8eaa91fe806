/*
 * Runs the game for a test, one frame at a time, and records what it logs. Each input is followed
 * by a frame, so its effect can be checked as soon as the call returns. Errors collected on the
 * way fail the test when the fixture is destroyed.
 */
#include "support/runFixture.h"

namespace mirefall {
namespace {

constexpr std::int64_t kFixedDate = 1'718'452'800;  // Noon UTC on 15 June 2024.

}  // namespace

RunFixture::RunFixture() {
    options = {
        .resources = MIREFALL_RESOURCES, .documents = documents.path(), .quiet = true, .date = kFixedDate};
    restart();
}

RunFixture::~RunFixture() {
    endRun();
    for (const std::string& error : errors) ADD_FAILURE() << "unhandled error: " << error;
    // Comes after the errors are reported, so they too bring out the log.
    if (HasFailure())
        for (const std::string& line : lines) std::cout << "log: " << line << '\n';
}

// Uses the same options again, documents folder included. The recorded lines, missing names and
// errors are kept from one run to the next.
void RunFixture::restart() {
    run_.emplace(options);
    logEvents().printed.add([this](std::string_view line) { lines.emplace_back(line); });
    logEvents().missing.add(
        [this](std::string_view kind, std::string_view name) { missing.push_back(concat(kind, " ", name)); });
    logEvents().unhandledError.add([this](std::string_view error, std::string_view) {
        errors.emplace_back(error);
        return false;
    });
}

void RunFixture::step(int frames) {
    for (int i = 0; i < frames; ++i) run_->step();
}

void RunFixture::wait(Millis time) {
    constexpr double kRoundingSlack = 1e-6;
    // Rounds up to whole frames; the slack keeps a quotient such as 3.0000000001 from costing a
    // fourth.
    step(static_cast<int>(std::ceil(time / kFrameTime - kRoundingSlack)));
}

bool RunFixture::stepUntil(const Hook<bool()>& condition, int limit) {
    // The condition is tested before each step: one that already holds costs no frame, and a limit
    // of 3 allows three steps and four tests.
    for (; !condition(); step())
        if (limit-- == 0) return false;
    return true;
}

void RunFixture::touch(TouchPhase phase, Vec2 position, int finger) {
    run_->touch(phase, finger, position);
    step();
}

void RunFixture::tap(Vec2 position) {
    touch(TouchPhase::began, position);
    touch(TouchPhase::ended, position);
}

void RunFixture::pressKey(std::string_view name) {
    for (const KeyPhase phase : {KeyPhase::down, KeyPhase::up}) {
        run_->key(name, phase);
        step();
    }
}

void RunFixture::type(std::string_view text) {
    run_->type(text);
    step();
}

bool RunFixture::logged(std::string_view text) const {
    return std::ranges::any_of(lines,
                               [text](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace mirefall
