// The menu's news, its daily check-in and the gate for an app older than the server allows, against a real
// server on this machine.
#include "platform/input/scrollView.h"
#include "serverMenuFixture.h"
#include "ui/ui.h"

namespace mirefall {
namespace {

using gameProgress::settings;

class NewsTest : public ServerMenuFixture {
public:
    // The game is up before a test's first line, so answers set in a test meet only the calls made
    // from then on, such as those of entering the menu.
    NewsTest() { start(); }
    void enterMenu() {
        settings().tutorial = true;
        scenes::gotoScene(kMenuScene);
        ASSERT_TRUE(currentMenu());
        settle();
    }
    std::vector<std::string> asked() {
        std::vector<std::string> paths;
        // Taking the requests empties the server's list, so each call reports only what has come
        // since the one before.
        for (const LoopbackServer::Request& request : server.takeRequests()) paths.push_back(request.path);
        return paths;
    }
    /// The visible labels inside `node` whose text is one of `texts`, in the order of `texts`.
    static std::vector<const Text*> labels(Node* node, const std::vector<std::string>& texts) {
        // A text that is not found keeps its null, in its own place, so callers must check before
        // use. Of several labels with one text the first visited stays.
        std::vector<const Text*> found(texts.size(), nullptr);
        const auto visit = [&](auto& self, Node* at) -> void {
            if (!at->isVisible) return;
            if (auto* label = dynamic_cast<Text*>(at))
                for (std::size_t i = 0; i < texts.size(); ++i)
                    if (!found[i] && label->text() == texts[i]) found[i] = label;
            if (const Group* group = at->asGroup())
                for (Node* child : group->children()) self(self, child);
        };
        visit(visit, node);
        return found;
    }
};

const std::string kLong =
    "The old mill is boarded up again. Keep away from the river path after dark, and bring a torch.";
const std::string kLonger =
    "Lost: one goat, answers to Biscuit, eats anything. Last seen heading for the "
    "allotments with a frying pan. Do not approach the pan.";

TEST_F(NewsTest, NewsShowsItsIconBadgeAndLinesWithoutOverlap) {
    // The iOs part is a decoy with a later date and a higher version: date 7 and version 1.0.0
    // show that the Android part was read.
    server.answerWith("getNews", {concat(R"({"news":{"news":{"iOs":{"date":99,"minV":"9.9.9","EN":["no"]},
        "Android":{"date":7,"minV":"1.0.0","EN":[")",
                                         kLong, R"(", "Short one.", ")", kLonger, R"("]}}}})")});
    enterMenu();
    EXPECT_TRUE(menu().iconaNews->isVisible);
    EXPECT_TRUE(menu().badgeNews->isVisible);
    EXPECT_EQ(settings().lastNews, 7);
    EXPECT_EQ(settings().minVersion, "1.0.0");
    EXPECT_FALSE(util::state().abort) << "this app is new enough";

    resetButtonsCooldown();
    pilot->tap(menu().iconaNews->localToContent());
    // Two frames only: enough to build the page, too few for the lines to have scrolled.
    pilot->step(2);
    std::vector<const Text*> lines = labels(stage(), {kLong, "Short one.", kLonger});
    for (const Text* line : lines) ASSERT_TRUE(line);
    // Before it scrolls, the first line starts inside the view.
    const Node* view = lines[0]->parent();
    while (view && !dynamic_cast<const ScrollView*>(view)) view = view->parent();
    ASSERT_TRUE(view);
    EXPECT_GE(lines[0]->contentBounds().yMin, view->contentBounds().yMin - 1);

    pilot->step(88);
    EXPECT_FALSE(menu().badgeNews->isVisible);
    // The title comes first, at index 0; the loop below starts at 2, so the first pair compared is
    // the short line with the long one above it.
    lines = labels(stage(), {"News", kLong, "Short one.", kLonger});
    for (const Text* line : lines) ASSERT_TRUE(line);
    // A long line, a short one and a long one: each starts below the end of the one above.
    for (std::size_t below = 2; below < lines.size(); ++below)
        EXPECT_GE(lines[below]->contentBounds().yMin, lines[below - 1]->contentBounds().yMax) << below;

    // A second visit with the same issue raises no badge.
    scenes::gotoScene(kMenuScene);
    // The server still answers with date 7, now equal to the stored `lastNews`, so the issue is no
    // longer new.
    settle();
    EXPECT_TRUE(menu().iconaNews->isVisible);
    EXPECT_FALSE(menu().badgeNews->isVisible);
}

TEST_F(NewsTest, NoNewsNoIcon) {
    enterMenu();
    // The fixture's default answer, 404 with an empty object, is what the menu gets here.
    EXPECT_FALSE(menu().iconaNews->isVisible);
    EXPECT_FALSE(menu().news.eventiCheck);
}

TEST_F(NewsTest, TheCheckInMarksTheDayWithTheServer) {
    settings().udn.clear();
    enterMenu();
    EXPECT_FALSE(settings().udn.empty()) << "the first visit marks the day from the clock";
    EXPECT_THAT(asked(), testing::Not(testing::Contains(testing::HasSubstr("checkin"))));

    struct Case {
        std::string answer;
        std::string udn;
        bool prizeKept;
    };
    // Only a true boolean counts as a new day: false leaves the stored "a" although "b" is sent,
    // and the string "yes" is no boolean. With true, "b" is stored and the prize is reset.
    for (const auto& [answer, udn, prizeKept] : {Case{R"({"newDay":false,"udn":"b"})", "a", true},
                                                 {R"({"newDay":"yes"})", "a", true},
                                                 {R"({"newDay":true,"udn":"b"})", "b", false}}) {
        // Set again for each case, because the same game runs through them all and a case may
        // change both.
        settings().udn = "a";
        settings().premioDelGiorno = 3;
        server.answerWith("checkin", {answer});
        scenes::gotoScene(kMenuScene);
        settle();
        EXPECT_THAT(asked(), testing::Contains(testing::HasSubstr("checkin"))) << answer;
        EXPECT_EQ(settings().udn, udn) << answer;
        EXPECT_EQ(settings().premioDelGiorno.has_value(), prizeKept) << answer;
    }
}

TEST_F(NewsTest, AStoredMinimumVersionGatesTheMenuBeforeAnyAnswer) {
    server.answerWith("getNews", {"{}", 200, 0ms, true});
    gameProgress::serverSettings().resetMinV = true;
    settings().minVersion = "999.0.0";
    enterMenu();
    EXPECT_FALSE(util::state().abort) << "the server asked to skip the stored version";

    gameProgress::serverSettings().resetMinV = false;
    scenes::gotoScene(kMenuScene);
    // A few frames instead of `settle`: the stored version must close the gate without waiting for
    // the server.
    pilot->step(5);
    EXPECT_TRUE(util::state().abort);
}

}  // namespace
}  // namespace mirefall
