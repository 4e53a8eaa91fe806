// One run of the game, with or without a window. Everything else in the platform needs one to exist, and
// only one exists at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/input/events.h"
#include "platform/render/context.h"
#include "platform/system/device.h"

namespace mirefall {

class Window;

struct RunOptions {
    std::filesystem::path resources, documents;
    bool headless = true;           ///< No window and no sound; GL starts on the first drawing.
    bool quiet = false;             ///< Keeps the log off standard output.
    int width = 800, height = 400;  ///< Pixels.
    std::uint64_t seed = 1;
    std::optional<std::int64_t> date;  ///< Starts the calendar here and has it follow game time.
    DeviceInfo device;
    std::string deepLink;
    std::string title;                            ///< Of the window.
    std::map<std::string, std::string> settings;  ///< The game's own, such as the server's address.
};

/// The run cannot start; `what()` is one plain sentence.
struct StartupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Run {
public:
    explicit Run(RunOptions options);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    /// Plays in the window until it is closed; gives the exit status.
    int play();

    /// One frame of logic: input and network answers, timers, transitions, sprites, the frame event,
    /// physics, the after-frame event.
    void step();
    /// Draws the stage and waits until the picture is finished; gives the number of draw calls.
    int draw();

    // Input as the window would deliver it, handled at the start of the next step.
    void touch(TouchPhase phase, int finger, Vec2 position);
    /// The same where the finger last was.
    void touch(TouchPhase phase, int finger);
    void wheel(Vec2 position, Vec2 notches);
    void hover(Vec2 position);
    void key(std::string_view name, KeyPhase phase);
    void type(std::string_view text);
    void refreshScreen();

    // These two act at once, since no frames run in between.
    void suspend();
    void resume();

    bool isExitRequested() const;

private:
    friend const RunOptions& runOptions();
    friend void glContext::makeCurrent();
    friend bool glContext::exists();

    RunOptions options_;
    std::unique_ptr<Window> window_;
    bool isSuspended_ = false;
};

const RunOptions& runOptions();

}  // namespace mirefall
