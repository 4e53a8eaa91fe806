// The opening of each level of the first chapter: the chatter, which a replay leaves out, and then the
// how-to lines in a stretch of their own, which holding to skip the chatter cannot throw away.
#include <gmock/gmock.h>

#include <sstream>

#include "base/base.h"
#include "base/save/gameProgress.h"
#include "pilot/pilot.h"

namespace mirefall {
namespace {

using gameProgress::progress;

struct Opening {
    const char* level;
    int firstLine, howTo;
    friend void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.level; }
};

constexpr Opening kChapterOne[] = {
    {"home", 10109, 10110},         {"garage", 10201, 10203},
    {"backGardens", 10301, 10303},  {"neighboursHouse", 10401, 10404},
    {"nursery", 10501, 10505},      {"shopYard", 10600, 10605},
    {"launderette", 10700, 10705},  {"boilerRoom", 10800, 10803},
    {"flatsLanding", 10900, 10903}, {"atticFlat", 11000, 11005},
};

class OpeningFixture {
public:
    void enter(const Opening& opening) {
        options.level = concat("content/lib/src/scenes/livelli/1/", opening.level, ".json");
        options.quiet = true;
        pilot.emplace(options, out);
        pilot->execute("until ready");
        // The house of the first night opens with the group chat on the phone; the back key puts it away.
        if (opening.level == std::string_view("home")) {
            pilot->execute("until text 1002");
            pilot->execute("key back");
        }
    }
    /// Holds a finger on the screen for longer than it takes the bar to fill.
    void holdToSkip() {
        pilot->execute("down 2 400 200");
        pilot->execute("wait 90");
        pilot->execute("up 2");
    }
    bool shows(int id) {
        std::ostringstream line;
        line << "expect text " << id;
        try {
            pilot->execute(line.str());
            return true;
        } catch (const PilotFailure&) {
            return false;
        }
    }

    PilotOptions options;
    std::ostringstream out;
    std::optional<Pilot> pilot;
};

class OpeningTest : public OpeningFixture, public testing::TestWithParam<Opening> {};
class OpeningReplay : public OpeningFixture, public testing::Test {};

TEST_P(OpeningTest, HoldingToSkipTheChatterStillShowsTheHowTo) {
    const Opening& opening = GetParam();
    enter(opening);
    pilot->execute(concat("until text ", opening.firstLine));
    holdToSkip();
    pilot->execute(concat("until text ", opening.howTo));
    EXPECT_FALSE(shows(opening.firstLine));
}

// The house of the first night has its chatter on the phone; what is left of it is a single hint, which
// holding does not skip. The replays below still open on it.
INSTANTIATE_TEST_SUITE_P(ChapterOne, OpeningTest,
                         testing::ValuesIn(std::begin(kChapterOne) + 1, std::end(kChapterOne)),
                         [](const auto& info) { return std::string(info.param.level); });

// The back key ends the chatter as holding does; on the how-to line it ends that too, and play goes on.
TEST_F(OpeningReplay, TheBackKeySkipsLikeHolding) {
    const Opening& home = kChapterOne[0];
    enter(home);
    pilot->execute(concat("until text ", home.firstLine));
    pilot->execute("key back");
    pilot->execute(concat("until text ", home.howTo));
    pilot->execute("key back");
    pilot->execute("until level.isCongelato == false");
    pilot->execute("wait 30");
    EXPECT_FALSE(shows(home.howTo));
    EXPECT_FALSE(shows(home.firstLine));
}

// Heard once, the chatter is left out when the level is played again: the replay opens on the how-to.
TEST_F(OpeningReplay, LeavesTheChatterOut) {
    const Opening& home = kChapterOne[0];
    enter(home);
    pilot->execute("skip-dialogue");
    pilot->execute("command gameOver");
    pilot->execute("until text 60");
    pilot->execute("wait 30");
    pilot->execute("press 60");
    pilot->execute("until ready");
    // The chatter waits for a tap on each line, so it would keep the how-to away for good.
    pilot->execute(concat("until text ", home.howTo));
    EXPECT_TRUE(progress().flag("heard10109"));
}

}  // namespace
}  // namespace mirefall
