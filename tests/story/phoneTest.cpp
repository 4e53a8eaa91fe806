// The hero's phone in the first level: how it opens, closes and lays its messages out.
#include <gmock/gmock.h>

#include <sstream>

#include "base/base.h"
#include "base/text/txtMng.h"
#include "media/sound/soundMng.h"
#include "pilot/pilot.h"
#include "platform/platform.h"
#include "story/phone/chats.h"
#include "story/phone/telefono.h"

namespace mirefall {
namespace {

constexpr Vec2 kPhoneIcon{758, 170}, kMiddle{400, 200};
/// Where the chat screen's message view ends, above its bottom bar.
constexpr double kViewBottom = 320;

class PhoneTest : public testing::Test {
public:
    void enter(std::string_view level) {
        options.level = concat("content/lib/src/scenes/livelli/1/", level, ".json");
        options.quiet = true;
        pilot.emplace(options, out);
        pilot->execute("until ready");
    }
    bool shows(std::string_view condition) {
        try {
            pilot->execute(concat("expect ", condition));
            return true;
        } catch (const PilotFailure&) {
            return false;
        }
    }
    /// The visible label that shows `text`, or null.
    static const Text* label(std::string_view text) {
        const Text* found = nullptr;
        const auto visit = [&](auto& self, Node* at) -> void {
            if (found || !at->isVisible) return;
            if (auto* shown = dynamic_cast<Text*>(at); shown && shown->text() == text) found = shown;
            if (const Group* group = at->asGroup())
                for (Node* child : group->children()) self(self, child);
        };
        visit(visit, stage());
        return found;
    }

    PilotOptions options;
    std::ostringstream out;
    std::optional<Pilot> pilot;
};

// A tap on the icon while the phone flies in, whether it flies for the level's own chat or for an earlier
// tap, opens nothing more: one back key then puts the phone away and the level goes on.
TEST_F(PhoneTest, ATapWhileThePhoneFliesInOpensNothingMore) {
    struct Case {
        const char *level, *shown;
        bool tapFirst;
    };
    for (const auto& [level, shown, tapFirst] :
         {Case{"home", "text 1002", false}, Case{"garage", "text 1000", true}}) {
        SCOPED_TRACE(level);
        enter(level);
        if (tapFirst) {
            pilot->execute("skip-dialogue");
            pilot->step(30);
            pilot->tap(kPhoneIcon);
        }
        for (int frame = 0; frame < 120 && !telefono::isBusy(); ++frame) pilot->step();
        ASSERT_TRUE(telefono::isBusy()) << "the phone flies in";
        // The icon is in the middle of the screen by now, growing and fading.
        pilot->step(20);
        EXPECT_FALSE(telefono::isShowing());
        pilot->tap(kMiddle);
        pilot->execute(concat("until ", shown));
        pilot->step(30);
        pilot->execute("key back");
        pilot->step(5);
        EXPECT_FALSE(telefono::isShowing());
        EXPECT_TRUE(shows("level.isPaused == false"));
        EXPECT_FALSE(shows(shown));
    }
}

// The back key steps out one screen at a time: from a chat to the list, from the list back to the level,
// and then does what it did before the phone came out.
TEST_F(PhoneTest, TheBackKeyLeavesOneScreenAtATime) {
    enter("garage");
    pilot->execute("skip-dialogue");
    pilot->step(30);
    pilot->tap(kPhoneIcon);
    pilot->execute("until text 1000");
    pilot->step(30);
    pilot->tap({400, 115});  // the group chat, at the top of the list
    pilot->execute("until text 50");
    pilot->execute("key back");
    pilot->execute("until text 49");
    EXPECT_TRUE(shows("not text 50"));
    EXPECT_TRUE(telefono::isShowing());
    pilot->step(30);
    pilot->execute("key back");
    pilot->step(30);
    EXPECT_FALSE(telefono::isShowing());
    EXPECT_TRUE(shows("level.isPaused == false"));
    // The level's own back key opens its pause menu.
    pilot->execute("key back");
    pilot->step(30);
    EXPECT_TRUE(shows("level.isPaused == true"));
    EXPECT_FALSE(telefono::isShowing());
}

// An emoji comes a moment after its bubble; the bubble's grown bottom is still scrolled into view.
TEST_F(PhoneTest, ALatePictureKeepsItsBubbleInView) {
    enter("home");
    pilot->execute("until text 90");
    pilot->step(90);
    // Message 1026 comes with a heart, the last bubble on the screen.
    for (int tap = 0; tap < 1026 - 1002; ++tap) {
        pilot->tap(kMiddle);
        pilot->step(35);
    }
    pilot->execute("expect text 1026");
    pilot->step(150);
    const Text* text = label(txtMng::getBattuta(1026).text);
    ASSERT_TRUE(text);
    const Group* bubble = text->parent();
    ASSERT_TRUE(bubble);
    EXPECT_LE(bubble->contentBounds().yMax, kViewBottom + 0.5);
    EXPECT_GT(bubble->contentBounds().yMax, kViewBottom - 20) << "the bubble ends at the view's bottom";
}

// The emergency messages of the first night's chat sound an alarm that runs until a message outside them
// comes, or until the phone is put away.
TEST_F(PhoneTest, TheAlarmOfTheGroupChatEndsWithThePhone) {
    enter("home");
    pilot->execute("until text 90");
    pilot->step(90);
    const auto alarm = [] { return soundMng::effetto("suspence2").isPlaying(); };
    // From the first message on screen to the second of the alarms.
    for (int shown = 1002; shown < 1043; ++shown) {
        EXPECT_EQ(alarm(), shown >= 1042) << shown;
        pilot->tap(kMiddle);
        pilot->step(35);
    }
    pilot->execute("expect text 1043");
    EXPECT_TRUE(alarm());
    pilot->execute("key back");
    pilot->step(5);
    EXPECT_FALSE(telefono::isShowing());
    EXPECT_FALSE(alarm());
}

// The list's order comes from the save when it names each of the seven chats once; otherwise the usual order,
// and a save that names a chat nobody has says so in the log.
TEST_F(PhoneTest, TheSavedChatOrderIsCheckedBeforeItIsUsed) {
    enter("garage");
    std::vector<std::string> lines;
    const ListenerId listening =
        logEvents().printed.add([&lines](std::string_view line) { lines.emplace_back(line); });
    const std::vector<char> usual{'G', 'S', 'R', 'L', 'N', 'A', 'D'};
    struct Case {
        std::vector<std::string> saved;
        std::vector<char> order;
        bool logs;
    };
    for (const auto& [saved, order, logs] :
         {Case{{"D", "A", "N", "L", "R", "S", "G"}, {'D', 'A', 'N', 'L', 'R', 'S', 'G'}, false},
          Case{{"G", "S", "R", "L", "N", "A"}, usual, false},
          Case{{"G", "S", "R", "L", "N", "A", "Z"}, usual, true},
          Case{{"G", "S", "R", "L", "N", "A", "A"}, usual, true},
          Case{{"G", "S", "R", "L", "N", "A", "Damon"}, usual, true}}) {
        lines.clear();
        gameProgress::progress().chatsO = saved;
        EXPECT_EQ(telefono::ordineChat(), order) << saved.back();
        EXPECT_EQ(std::ranges::count_if(
                      lines, [](const std::string& line) { return line.starts_with("saved chat order"); }),
                  logs ? 1 : 0)
            << saved.back();
    }
    logEvents().printed.remove(listening);
    // Raroruza's chat goes by "S", Zevoz's by "R", and the chat opened last heads the list.
    telefono::portaInCima(telefono::chatRow("Zevoz")->iniziale);
    EXPECT_EQ(gameProgress::progress().chatsO, (std::vector<std::string>{"R", "G", "S", "L", "N", "A", "D"}));
}

}  // namespace
}  // namespace mirefall
