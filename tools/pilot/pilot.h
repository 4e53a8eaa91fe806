// Plays the real game with no window, from commands, as fast as it can. See docs/pilot.md.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "loopback/loopbackServer.h"
#include "platform/system/run.h"
#include "platform/system/tempFolder.h"

namespace mirefall {

struct PilotOptions {
    std::uint64_t seed = 1;
    std::int64_t date = 1'718'452'800;  ///< Noon UTC on 15 June 2024, so that runs repeat exactly.
    std::filesystem::path documents;    ///< Empty for a new folder that goes with the pilot.
    std::filesystem::path resources;    ///< Empty for the built ones.
    std::filesystem::path level;        ///< Entered in place of the first scene.
    std::optional<int> survival;        ///< The survival count to enter the level with, as a round.
    std::optional<int> baseCamp;  ///< The kind of base-camp mission (1 to 4) to hide in the story level.
    std::string event;            ///< The key of the event whose level to enter, as the menu does.
    std::string server, link;
    int width = 800, height = 400;
    bool simulator = false;
    bool quiet = false;     ///< Keeps the game's log off standard output.
    bool loopback = false;  ///< The game talks to a server of the pilot's own, which `answer` instructs.
};

/// A command failed, or the game hit an error or asked for something that does not exist.
struct PilotFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Starts the game; nothing happens until frames are run. Every method may throw `PilotFailure`.
class Pilot {
public:
    static constexpr int kPatienceFrames = 3600;
    static constexpr int kTapFinger = 1;

    explicit Pilot(const PilotOptions& options = {}, std::ostream& out = std::cout);
    ~Pilot();

    /// One line of a script.
    void execute(std::string_view line);
    /// Every line; a failure names the one it happened on.
    void play(std::istream& script);

    void step(int frames = 1);
    /// Runs frames until `condition` holds. `what` completes "gave up waiting for".
    void until(std::string_view what, const Hook<bool()>& condition, int limit = kPatienceFrames);
    /// Each runs one frame after every event.
    void touch(TouchPhase phase, int finger, Vec2 position);
    void tap(Vec2 position);

    /// Ends the game and starts it again, the usual way, on the same documents a day later.
    void restart();

    /// Called around every step from now on, by whatever command runs it; empty hooks stop the watch.
    void watchSteps(Action before, Action after);

    Run& run() { return *run_; }
    /// The pilot's own game server, with `--loopback`; null otherwise.
    LoopbackServer* loopback() { return loopback_.get(); }
    /// What the game asked the loopback server that no command has taken yet, oldest first.
    std::vector<LoopbackServer::Request>& requests();
    const PilotOptions& options() const { return options_; }
    std::ostream& out() { return out_; }

private:
    void start(Action firstScene);
    void noteTrouble(std::string trouble);
    void failOnTrouble() const;

    std::ostream& out_;
    PilotOptions options_;
    std::optional<TempFolder> documents_;
    std::unique_ptr<LoopbackServer> loopback_;
    std::vector<LoopbackServer::Request> requests_;
    std::optional<std::string> trouble_;
    std::optional<Run> run_;
    Action beforeStep_, afterStep_;
};

}  // namespace mirefall
