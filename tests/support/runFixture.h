// A headless run for tests: the built resources, an empty documents folder, and frames stepped by hand.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/system/run.h"
#include "platform/system/tempFolder.h"

namespace mirefall {

/// Fails the test on an unhandled error that the test does not take out of `errors`.
class RunFixture : public ::testing::Test {
public:
    RunFixture();
    ~RunFixture() override;

    mirefall::Run& run() { return *run_; }
    /// Ends the run and starts another with `options`, on the same documents.
    void restart();
    void endRun() { run_.reset(); }

    void step(int frames = 1);
    /// Steps until `time` has passed.
    void wait(Millis time);
    /// Steps until `condition` holds; false when it still does not after `limit` frames.
    [[nodiscard]] bool stepUntil(const Hook<bool()>& condition, int limit = 3600);

    // Each sends its events with a frame after every one.
    void touch(TouchPhase phase, Vec2 position, int finger = 1);
    void tap(Vec2 position);
    void pressKey(std::string_view name);
    void type(std::string_view text);

    /// Whether a line of the log contains `text`.
    bool logged(std::string_view text) const;

    TempFolder documents;
    RunOptions options;
    std::vector<std::string> lines, errors;
    std::vector<std::string> missing;  ///< Each as "kind name".

private:
    std::optional<mirefall::Run> run_;
};

}  // namespace mirefall
