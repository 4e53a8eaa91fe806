// An event level's five minutes: the countdown, the sweets counter and the zombies that keep coming.
#include <regex>

#include "media/sound/soundMng.h"
#include "play/playFixture.h"
#include "ui/ui.h"

namespace mirefall {
namespace {

constexpr int kSecond = 60;

class EventCountdownTest : public PlayFixture {
public:
    // The event is chosen in the constructor, so it is in place before any test starts a level.
    EventCountdownTest() { options.event = "Halloween"; }

    /// The visible label that reads like "04:59".
    static const Text* countdown() {
        static const std::regex kClock("\\d\\d:\\d\\d");
        const Text* found = nullptr;
        // A lambda cannot name itself, so it is handed itself as the first argument in order to
        // recurse.
        const auto visit = [&](auto& self, Node* at) -> void {
            // A hidden group is passed over with everything below it, so a clock-like text inside
            // it is not taken. Once a label is found, the remaining nodes return at once.
            if (!at->isVisible || found) return;
            if (const auto* label = dynamic_cast<const Text*>(at);
                label && std::regex_match(label->text(), kClock))
                found = label;
            if (const Group* group = at->asGroup())
                for (Node* child : group->children()) self(self, child);
        };
        visit(visit, level().GUI.get());
        return found;
    }
    static bool guiShows(std::string_view text) {
        bool seen = false;
        // Unlike countdown, this walk also counts hidden labels, and the text must match in full.
        // A false result therefore means the text is nowhere in the GUI.
        const auto visit = [&](auto& self, Node* at) -> void {
            if (const auto* label = dynamic_cast<const Text*>(at); label && label->text() == text)
                seen = true;
            if (const Group* group = at->asGroup())
                for (Node* child : group->children()) self(self, child);
        };
        visit(visit, level().GUI.get());
        return seen;
    }
    static std::string clock() {
        const Text* label = countdown();
        // The word for a missing label lets the waits compare the clock at any moment without a
        // null check.
        return label ? label->text() : "none";
    }
};

TEST_F(EventCountdownTest, ItStartsGreenAtFiveMinutesAndTheLastMinuteTicks) {
    startWith(patched(R"({"zombies": []})"));
    // Waiting for the label itself, and not for the level to be ready, catches the clock while it
    // still shows its first value.
    pilot->until("the countdown", [] { return currentLevel() && level().GUI && countdown(); });
    // Nine units in reserve and one running, at 30 seconds each, make the 300 seconds on the
    // clock.
    EXPECT_EQ(gameProgress::tmp().batteria, 9);
    EXPECT_EQ(level().quantiDolci, 0);
    EXPECT_EQ(clock(), "05:00");
    EXPECT_EQ(countdown()->fill.color.g, 1);
    EXPECT_EQ(countdown()->fill.color.r, 0);
    pilot->execute("until ready");
    const std::string running = clock();
    level().pauseGame();
    step(3 * kSecond);
    EXPECT_EQ(clock(), running);
    level().resumeGame();

    // Two units left: not quite a minute and a half on the clock, and yellowing.
    gameProgress::tmp().batteria = 2;
    pilot->until("a minute and ten seconds", [] { return clock() == "01:10"; });
    // With 70 seconds left, green is 70 / 120 and red is (150 - 70) / 120. The same sums, held
    // between 0 and 1, give pure green at 300 seconds and full red at 30.
    EXPECT_NEAR(countdown()->fill.color.r, 80 / 120.0, 1e-6);
    EXPECT_NEAR(countdown()->fill.color.g, 70 / 120.0, 1e-6);
    EXPECT_FALSE(soundMng::effetto("pendolo").isPlaying());
    pilot->until(
        "the last minute", [] { return clock() == "00:59"; }, 31 * kSecond);
    EXPECT_TRUE(soundMng::effetto("pendolo").isPlaying());

    // Time out: the battery's period starts again while the hero dies.
    pilot->until(
        "the end", [] { return level().dying; }, 61 * kSecond);
    step(1);
    EXPECT_EQ(clock(), "00:30");
    EXPECT_EQ(countdown()->fill.color.r, 1);
    EXPECT_TRUE(soundMng::effetto("pendolo").isPlaying()) << "it ticks on, looping, to the end";
    pilot->until(
        "the end board", [] { return level().gameOverDone; }, 3 * kSecond);
}

TEST_F(EventCountdownTest, EachSweetPulsesTheCounterWhichThenShowsTheCount) {
    enter(R"({"zombies": []})");
    // All three sweets arrive within one step. The level counts them at once, but the label
    // changes only when a pulse completes, so it goes from 0 straight to 3.
    for (int i = 0; i < 3; ++i) level().onDolcettoRaccolto();
    EXPECT_EQ(level().quantiDolci, 3);
    step(1);
    EXPECT_TRUE(guiShows("0")) << "the count waits for the pulse";
    step(kSecond / 2);
    EXPECT_TRUE(guiShows("3"));
    EXPECT_FALSE(guiShows("1") || guiShows("2")) << "each sweet cut the pulse before short";
}

TEST_F(EventCountdownTest, TheSupplyAddsZombiesOnlyWhileFewerThanTwenty) {
    for (const int standing : {19, 20}) {
        std::string zombies;
        // Zombies stand in rows of five. The last of twenty, i = 19, gets x = -450 + 40 * 4 = -290
        // and y = 200 + 10 * 3 = 230.
        for (int i = 0; i < standing; ++i)
            zombies += concat(i ? "," : "", R"({"classe": 1, "x": )", -450 + 40 * (i % 5), R"(, "y": )",
                              200 + 10 * (i / 5), "}");
        enter(concat(R"({"zombies": [)", zombies, "]}"));
        ASSERT_EQ(std::ssize(level().zombies), standing);
        int asked = 0;
        // This replacement only counts the requests and creates nobody, so the level stays at 19
        // and the supply goes on asking. A real zombie would make twenty and stop it.
        level().generaZombie = [&asked](const Record&) {
            ++asked;
            return std::vector<Enemy*>{};
        };
        if (standing < 20) {
            // The first request may come at any point of the three-second period. Waiting for it
            // fixes the phase, so exactly one more falls within the next three seconds.
            pilot->until(
                "a zombie asked for", [&asked] { return asked == 1; }, 4 * kSecond);
            step(3 * kSecond);
            EXPECT_EQ(asked, 2) << "one every three seconds";
        } else {
            // Seven seconds span two whole periods, so a count of zero cannot come from looking
            // too early.
            step(7 * kSecond);
            EXPECT_EQ(asked, 0);
        }
    }
}

}  // namespace
}  // namespace mirefall
