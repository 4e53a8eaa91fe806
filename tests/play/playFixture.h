// The whole game under the pilot, in the plain level with whatever a test changes in it.
#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/base.h"
#include "pilot/pilot.h"
#include "platform/platform.h"
#include "platform/system/files.h"
#include "world/level.h"

namespace mirefall {

class PlayFixture : public testing::Test {
public:
    /// The plain level under a JSON merge patch: a list replaces the level's, and null drops a key.
    static std::string patched(std::string_view patch) {
        auto schema = nlohmann::json::parse(files::read("tests/levels/plain.json").value());
        schema.merge_patch(nlohmann::json::parse(patch));
        return schema.dump();
    }

    /// Starts a new game and runs until its first scene has been asked for.
    void startWith(const std::string& levelText) {
        const auto file = scratch.path() / "level.json";
        ASSERT_TRUE(files::write(file, levelText));
        pilot.reset();
        log.clear();
        options.level = file;
        options.quiet = true;
        pilot.emplace(options, out);
        logEvents().printed.add([this](std::string_view line) { log.append(line) += '\n'; });
        pilot->until("the first scene", [this] { return log.find("level loadeding") != log.npos; });
    }
    /// The same, up to the end of the opening.
    void enter(std::string_view patch = "{}") {
        startWith(patched(patch));
        ASSERT_TRUE(currentLevel()) << log;
        pilot->execute("until ready");
    }
    void step(int frames) { pilot->step(frames); }

    /// Whether a visible label shows that text.
    bool shows(int text) {
        try {
            pilot->execute(concat("expect text ", text));
            return true;
        } catch (const PilotFailure&) {
            return false;
        }
    }

    static Entity& object(std::string_view chiave) {
        if (Entity* found = level().getOggetto(chiave)) return *found;
        throw std::logic_error(concat("no object ", chiave));
    }
    /// Puts the hero at an offset from the screen's centre, and lets a nearby pass go by.
    void standAt(Vec2 offset) {
        hero().setPosition(screen::center + offset);
        level().forzaRicalcoloVicini = true;
        step(11);
    }

    PilotOptions options;
    TempFolder scratch;
    std::string log;
    std::ostringstream out;
    std::optional<Pilot> pilot;
};

}  // namespace mirefall
