// The leaderboards: where the player's own row stands, which countries get a flag, and the screen against a
// server on this machine.
#include "screens/account.h"
#include "screens/charts.h"
#include "support/loopbackServer.h"
#include "ui/uiFixture.h"

namespace mirefall {
namespace {

using gameProgress::progress;
using tambAPI::ChartRow;

std::vector<ChartRow> scores(std::initializer_list<double> values) {
    std::vector<ChartRow> rows;
    for (const double value : values) rows.push_back({.punteggio = value});
    return rows;
}

// The place is the index of the first row with a lower score. 500 passes both equal rows and gets
// 3, 501 gets 1, and 100 has nothing below it, so there is no place. An empty list gives none
// either.
TEST(ChartsRules, TheOwnRowGoesBelowEqualScoresAndOnlyAboveALowerOne) {
    const std::vector<ChartRow> rows = scores({900, 500, 500, 100});
    EXPECT_EQ(charts::ownRowPlace(rows, 1000), 0u);
    EXPECT_EQ(charts::ownRowPlace(rows, 500), 3u);
    EXPECT_EQ(charts::ownRowPlace(rows, 501), 1u);
    EXPECT_EQ(charts::ownRowPlace(rows, 100), std::nullopt);
    EXPECT_EQ(charts::ownRowPlace({}, 5), std::nullopt);
}

TEST(ChartsRules, OnlyTwoLettersNameAFlag) {
    EXPECT_EQ(charts::flagPath("IT"), "lib/img/flags/it.png");
    EXPECT_EQ(charts::flagPath("us"), "lib/img/flags/us.png");
    // The length is counted in bytes: the accented entry is two characters but three bytes. ".."
    // and "i/" have the right length, yet are not letters and must not become part of a file path.
    for (const std::string_view wrong : {"", "I", "ITA", "..", "i/", "\xc3\xa9t", "1T"})
        EXPECT_EQ(charts::flagPath(wrong), std::nullopt) << wrong;
}

TEST(ChartsRules, DatesPutTheDayFirstExceptForAPlayerInTheUs) {
    // The time after the date is dropped, and the flag only swaps day and month.
    EXPECT_EQ(charts::formatDay("2024-03-05 10:00:00", false), "05/03/2024");
    EXPECT_EQ(charts::formatDay("2024-03-05 10:00:00", true), "03/05/2024");
}

class ChartsTest : public UiFixture {
public:
    ChartsTest() {
        options.settings["server"] = server.address();
        restart();
        progress().nick = "Ann";
    }
    Ref<Overlay> open(std::string body) {
        // The answer is prepared before the screen is shown, because showing it sends the request.
        server.answerWith("getCharts", {std::move(body)});
        Ref<Overlay> screen = charts::show(stage());
        awaitAnswers();
        wait(100ms);
        return screen;
    }
    LoopbackServer server;
};

// The second row has a country that is not two letters and no date, and must still be listed.
constexpr std::string_view kTwoRows = R"({"charts": {
    "exp": [{"nome_personaggio": "Bea", "country": "IT", "punteggio": 900, "creazione": "2024-03-05 1"},
            {"nome_personaggio": "Cal", "country": "../../x", "punteggio": 100}],
    "kills": [{"nome_personaggio": "Dee", "punteggio": 1}]}})";

TEST_F(ChartsTest, ALoggedOutPlayerStandsWhereTheScoreWouldAndOnceOnEachVisitOfATab) {
    // 300 falls between 900 and 100, so the own row takes second place without a label and the
    // last row becomes #3. With 0 kills there is no lower score, so that tab has no own row.
    progress().exp = 300, progress().kills = 0;
    open(std::string(kTwoRows));
    EXPECT_TRUE(shown("Ann"));
    EXPECT_TRUE(shown("#1"));
    EXPECT_FALSE(shown("#2"));  // The own row has no rank label.
    EXPECT_TRUE(shown("#3"));
    EXPECT_TRUE(shown("05/03/2024"));
    press(txtMng::getStory(12));
    EXPECT_FALSE(shown("Ann"));  // Below every listed score.
    press(txtMng::getStory(11));
    EXPECT_TRUE(shown("#3"));
    // A second own row, added on coming back to the tab, would push the last one to #4.
    EXPECT_FALSE(shown("#4"));
}

TEST_F(ChartsTest, TheOwnRowLeadsToTheAccountScreenInPlaceOfTheRankings) {
    progress().exp = 300;
    open(std::string(kTwoRows));
    press(txtMng::getStory(84));
    wait(400ms);
    EXPECT_TRUE(accountMng::isOpened());
    EXPECT_TRUE(shown(txtMng::getStory(83)));
    EXPECT_FALSE(shown("Bea"));
}

TEST_F(ChartsTest, ARowsWordsStandInsideIt) {
    progress().exp = 300;
    open(std::string(kTwoRows));
    for (const char* name : {"Bea", "Ann"}) {
        const Text* label = shown(name);
        ASSERT_TRUE(label) << name;
        // The label is the inner text of an outlined one, so the row is two parents up.
        const Group* row = label->parent()->parent();
        // Over the blood splash that lies under it.
        ASSERT_GE(row->numChildren(), 2) << name;
        // Child 0 is the splash and child 1 the row's panel; the height of 69 confirms that the
        // right child was taken.
        const Bounds inside = row->children()[1]->contentBounds();
        ASSERT_NEAR(inside.height(), 69, 1) << name;
        int words = 0;
        for (const Ref<Node>& child : row->children()) {
            if (!dynamic_cast<const OutlinedText*>(child.get())) continue;
            ++words;
            const Bounds word = child->contentBounds();
            EXPECT_TRUE(inside.contains({word.xMin, word.yMin}) && inside.contains({word.xMax, word.yMax}))
                << name << ": " << static_cast<const OutlinedText*>(child.get())->text();
        }
        // Without this the loop would pass even if it found no words to measure.
        EXPECT_GE(words, 3) << name;
    }
}

TEST_F(ChartsTest, ALoggedInPlayerHasNoOwnRow) {
    // The key must be set before the screen opens. With no own row between them, the second score
    // is #2 again.
    tambAPI::chiave() = "token";
    progress().exp = 300;
    open(std::string(kTwoRows));
    EXPECT_FALSE(shown("Ann"));
    EXPECT_TRUE(shown("#2"));
}

TEST_F(ChartsTest, AWrongAnswerLeavesTheNoAnswerText) {
    // The three bodies have no charts, are not JSON, and hold a score that is a word; each must
    // end in the same text.
    for (const char* body : {"{}", "not json", R"({"charts": {"exp": [{"punteggio": "lots"}]}})"}) {
        const Ref<Overlay> screen = open(body);
        EXPECT_TRUE(shown(txtMng::getStory(79))) << body;
        EXPECT_FALSE(shown("#1")) << body;
        // Closed at once, so that the text found in the next round belongs to the next answer.
        screen->closeNow();
        wait(100ms);
    }
}

}  // namespace
}  // namespace mirefall
