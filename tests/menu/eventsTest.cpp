// The timed events of the menu against a real server on this machine: the button and its countdown, the
// schedule of requests, the popup, and an event played from its announcement to its upload.
#include <fstream>
#include <nlohmann/json.hpp>

#include "base/server/tambAPI.h"
#include "platform/system/files.h"
#include "screens/account.h"
#include "serverMenuFixture.h"
#include "ui/ui.h"

namespace mirefall {
namespace {

using gameProgress::progress;
using gameProgress::settings;

// Frames in one second, the unit in which the pilot steps the game.
constexpr int kSecond = 60;
constexpr std::string_view kNews =
    R"({"news":{"news":{"Android":{"date":1,"minV":"1.0.0","EN":["Hello."]}}}})";

// Times are in seconds from now, and a negative start means the event has begun: (true, -10, 3600)
// started ten seconds ago and ends in an hour. The key is pasted in unescaped, so it must not
// contain quotes.
std::string eventRecord(bool isAttivo, double start, double end, std::string_view key = "Halloween") {
    return concat(R"({"evento":{"descrizione":")", key, R"(","isAttivo":)", isAttivo ? "true" : "false",
                  R"(,"secondi_a_inizio":)", start, R"(,"secondi_a_fine":)", end, "}}");
}

// The answer about the event's leader. His look is JSON inside a JSON string, hence the escaped
// quotes. The haul is fixed at 41, the number the popup tests look for.
std::string king(int stato, bool canClaim, int pool = 250) {
    return concat(R"({"stato_evento":)", stato, R"(,"puo_riscuotere":)", canClaim ? "true" : "false",
                  R"(,"evento_corrente":{"nome_personaggio":"Mags","record_monete":41,"montepremi":)", pool,
                  R"(,"aspetto_personaggio":"{\"skin\":0,\"capelli\":3}"}})");
}

// Runs the menu against a local server whose answers each test sets beforehand. The settings and
// the news are answered before start(), so they are ready for the first request the game makes.
class EventsTest : public ServerMenuFixture {
public:
    EventsTest() {
        server.answerWith("loadServerSettings", {R"({"settings":{"eventiOn":1}})"});
        server.answerWith("getNews", {std::string(kNews)});
        start();
        logListener = logEvents().printed.add([this](std::string_view line) { log.append(line) += '\n'; });
    }
    // The game still writes to the log as it ends, after this test's own members are gone.
    ~EventsTest() override { logEvents().printed.remove(logListener); }
    /// Past the first game, logged in, in the menu.
    void enterMenu(bool loggedIn = true) {
        // A finished tutorial and one completed level take the menu past the first game, in which
        // no events are fetched.
        settings().tutorial = true;
        progress().lvls.front().front() = 1;
        tambAPI::chiave() = loggedIn ? "token" : "";
        // Throws away the requests made so far, so that asked() counts from the entry into the
        // menu.
        server.takeRequests();
        scenes::gotoScene(kMenuScene);
        ASSERT_TRUE(currentMenu());
        settle();
    }
    // Takes every waiting request off the server, including those for other calls. A second count
    // therefore covers just what came since, and two different calls cannot be counted one after
    // the other.
    int asked(std::string_view api) {
        int count = 0;
        for (const LoopbackServer::Request& request : server.takeRequests())
            if (request.path.find(api) != std::string::npos) ++count;
        return count;
    }
    void tap(const Node* node) {
        // Without the reset, a tap that follows closely on another could be ignored.
        resetButtonsCooldown();
        pilot->tap(node->localToContent());
        settle();
    }
    void press(int text) {
        resetButtonsCooldown();
        pilot->execute(concat("press ", text));
        settle();
    }
    bool shows(int text) { return shows(txtMng::getStory(text)); }
    static bool shows(const std::string& text) {
        // The lambda receives itself as an argument because it has no name to call itself by. A
        // hidden group ends the search below it, so a label counts only if its parents are visible
        // too. The text must match as a whole.
        const auto visit = [&](auto& self, Node* at) -> bool {
            if (!at->isVisible) return false;
            if (const auto* label = dynamic_cast<const Text*>(at); label && label->text() == text)
                return true;
            if (const Group* group = at->asGroup())
                for (Node* child : group->children())
                    if (self(self, child)) return true;
            return false;
        };
        return visit(visit, stage());
    }
    static timedEvents::State& events() { return menu().eventi; }
    static std::string label() { return events().label->text(); }

    std::string log;
    ListenerId logListener{};
};

// With a day or more left only the days show: 90062 seconds are one day and 3662 seconds, so "1
// days". Below that the parts appear without padding: 3726 seconds are 1:2:6, which reads 1:2:5
// after the second stepped here.
TEST_F(EventsTest, TheButtonCountsDownToTheStartOrTheEnd) {
    struct Case {
        std::string record;
        std::vector<std::string> labels;  ///< One of them, as the second's edge falls.
        bool isLit;
    };
    for (const auto& [record, labels, isLit] :
         {Case{eventRecord(false, 90062, 99999), {"Halloween starts in:\n1 days"}, false},
          {eventRecord(false, 3726, 9999),
           {"Halloween starts in: 1:2:5", "Halloween starts in: 1:2:4"},
           false},
          {eventRecord(true, -10, 59), {"Halloween ends in: 0:0:58", "Halloween ends in: 0:0:57"}, true}}) {
        server.answerWith("getProsismoEvento", {record});
        enterMenu();
        pilot->step(kSecond);
        EXPECT_THAT(labels, testing::Contains(label()));
        EXPECT_EQ(events().isLit, isLit) << record;
        EXPECT_FALSE(events().button->disabled()) << record;
        EXPECT_TRUE(shows(isLit ? 624 : 4)) << record;
    }
}

TEST_F(EventsTest, ARunningEventWaitsForTheNewsToLight) {
    // The last argument makes the server hold this answer until release().
    server.answerWith("getNews", {std::string(kNews), 200, {}, false, true});
    server.answerWith("getProsismoEvento", {eventRecord(true, -10, 3600)});
    settings().tutorial = true;
    progress().lvls.front().front() = 1;
    scenes::gotoScene(kMenuScene);
    // The news is held, and the event's answer is awaited alone.
    for (int frame = 0; !events().record && frame < 2000; ++frame) {
        pilot->step(1);
        std::this_thread::sleep_for(1ms);
    }
    pilot->step(kSecond);
    EXPECT_FALSE(events().isLit);
    EXPECT_TRUE(label().starts_with("Halloween starts in: 0:59:")) << "it counts to the end all the same";
    server.release();
    settle(kSecond);
    EXPECT_TRUE(events().isLit);
    EXPECT_TRUE(label().starts_with("Halloween ends in: 0:59:")) << label();
}

// The event ends after two seconds, but the next request has to wait until five have passed since
// the last. About three seconds in, the label is empty and nothing was asked; three more seconds
// pass that limit.
TEST_F(EventsTest, AnEndedEventEmptiesTheLabelAndTheNextIsAskedForAfterFiveSeconds) {
    server.answerWith("getProsismoEvento", {eventRecord(true, -10, 2)});
    enterMenu();
    EXPECT_EQ(asked("getProsismoEvento"), 1);
    pilot->step(3 * kSecond + 10);
    EXPECT_EQ(label(), "");
    EXPECT_FALSE(events().isLit);
    EXPECT_EQ(asked("getProsismoEvento"), 0) << "not within five seconds of the last request";
    pilot->step(3 * kSecond);
    settle();
    EXPECT_EQ(asked("getProsismoEvento"), 1);
}

TEST_F(EventsTest, NoRecordOrABadOneLeavesTheButtonOff) {
    // The three answers are no event at all, an event with an unknown key and one without its
    // times.
    for (const std::string& answer : {std::string("{}"), eventRecord(true, -10, 99, "Carnevale"),
                                      std::string(R"({"evento":{"descrizione":"Natale"}})")}) {
        server.answerWith("getProsismoEvento", {answer});
        log.clear();
        enterMenu();
        pilot->step(2 * kSecond);
        EXPECT_TRUE(events().button->disabled()) << answer;
        EXPECT_EQ(label(), "") << answer;
        // Checks both directions: the two malformed answers must be logged, and the empty one must
        // not, since having no event is normal.
        EXPECT_EQ(log.find("Bad answer to getProsismoEvento") != std::string::npos, answer != "{}") << answer;
    }
}

TEST_F(EventsTest, TheFirstGameFetchesNoEvents) {
    server.answerWith("getProsismoEvento", {eventRecord(true, -10, 99)});
    settings().tutorial = true;
    server.takeRequests();
    scenes::gotoScene(kMenuScene);
    settle(2 * kSecond);
    EXPECT_TRUE(menu().firstGame);
    EXPECT_EQ(asked("getProsismoEvento"), 0);
    EXPECT_TRUE(events().button->disabled());
}

TEST_F(EventsTest, TheLinkOpensThePopupOnceARecordCameAndComingBackAsksAgain) {
    server.answerWith("getProsismoEvento", {eventRecord(false, 600, 900)});
    server.answerWith("getKing", {king(2, false)});
    // The link is stored before the menu exists and has to wait there until a record arrives.
    // Opening the popup uses it up, so it cannot open a second time.
    util::state().pendingDeepLink = std::string(timedEvents::kLink);
    enterMenu();
    pilot->step(kSecond);
    settle();
    EXPECT_TRUE(events().isPopupOpen);
    EXPECT_EQ(util::state().pendingDeepLink, "");
    EXPECT_TRUE(shows(concat("Mags\n\nBest haul:\n41\n\nPrize pool:\n250 coins")));
    EXPECT_TRUE(shows(label())) << "the status line follows the countdown";

    server.takeRequests();
    pilot->execute("suspend");
    pilot->execute("resume");
    settle();
    EXPECT_EQ(asked("getProsismoEvento"), 1);

    pilot->execute("key back");
    settle();
    EXPECT_FALSE(events().isPopupOpen);
}

// The leader's block needs both his name and his haul; a missing haul is not a haul of 0.
TEST_F(EventsTest, TheLeaderShowsWithHisNameAndHisHaul) {
    const std::string block = "Mags\n\nBest haul:\n41\n\nPrize pool:\n250 coins";
    const std::string withoutHaul = "Mags\n\nBest haul:\n0\n\nPrize pool:\n250 coins";
    // In the second and third answers the haul or the name is missing. Their texts are what would
    // appear if the gap were filled with 0 or nothing, and so must not be found.
    for (const auto& [leader, shown] :
         {std::pair{king(2, false), block},
          {R"({"stato_evento":2,"evento_corrente":{"nome_personaggio":"Mags","montepremi":250}})",
           withoutHaul},
          {R"({"stato_evento":2,"evento_corrente":{"record_monete":41,"montepremi":250}})",
           std::string("\n\nBest haul:\n41\n\nPrize pool:\n250 coins")}}) {
        server.answerWith("getProsismoEvento", {eventRecord(true, -10, 600)});
        server.answerWith("getKing", {leader});
        enterMenu();
        pilot->step(kSecond);
        tap(events().button.get());
        ASSERT_TRUE(events().isPopupOpen) << leader;
        EXPECT_EQ(shows(shown), shown == block) << leader;
        pilot->execute("key back");
        settle();
    }
}

TEST_F(EventsTest, TheWinnerClaimsThePrizePool) {
    server.answerWith("getProsismoEvento", {eventRecord(true, -900, -5)});
    server.answerWith("getKing", {king(0, true, 300)});
    server.answerWith("postRiscuotiKing", {"{}"});
    enterMenu();
    pilot->step(kSecond);
    // Taken before the first claim, so the checks expect 300 more after one claim and 600 after
    // two.
    const int money = progress().money;
    tap(events().button.get());
    ASSERT_TRUE(events().isPopupOpen);
    EXPECT_FALSE(shows(634));
    press(905);
    EXPECT_EQ(asked("postRiscuotiKing"), 1);
    EXPECT_EQ(progress().money, money + 300);
    pilot->step(kSecond);
    EXPECT_FALSE(events().isPopupOpen);

    // The menu is made afresh, as a copy of the progress from the server has it, while the server still
    // thinks the claim over: the pool is granted all the same, and the overlay goes.
    server.answerWith("postRiscuotiKing", {"{}", 200, {}, false, true});
    tap(events().button.get());
    resetButtonsCooldown();
    // Goes to the pilot directly because press() would also settle, while the answer to the claim
    // is still held. The menu can then be reloaded with the request under way.
    pilot->execute("press 905");
    pilot->step(5);
    menu().reload();
    pilot->step(kSecond);
    server.release();
    settle();
    EXPECT_EQ(progress().money, money + 600);
    EXPECT_FALSE(isLoading());
}

TEST_F(EventsTest, PlayingNeedsALogInAndARunningEvent) {
    struct Case {
        std::string record, king;
        bool loggedIn;
        bool saysWhen;  ///< Else it asks to log in.
    };
    // In the first case the event can be played and only the login is lacking. In the second the
    // leader's state is 1, and the player hears about the time although he is logged out too. In
    // the third he is logged in, but the event has not begun.
    for (const auto& [record, leader, loggedIn, saysWhen] :
         {Case{eventRecord(true, -10, 600), king(2, false), false, false},
          {eventRecord(true, -10, 600), king(1, false), false, true},
          {eventRecord(false, 60, 600), king(2, false), true, true}}) {
        server.answerWith("getProsismoEvento", {record});
        server.answerWith("getKing", {leader});
        server.answerWith("ping", {"{}"});
        enterMenu(loggedIn);
        pilot->step(kSecond);
        tap(events().button.get());
        pilot->tap({510, 350});
        settle();
        EXPECT_TRUE(currentMenu()) << record;
        EXPECT_EQ(shows(concat("Halloween\n\n", label())), saysWhen) << record;
        EXPECT_EQ(shows(631), !saysWhen) << record;
    }
}

TEST_F(EventsTest, AskedToLogInThePlayerIsTakenToTheAccountScreen) {
    server.answerWith("getProsismoEvento", {eventRecord(true, -10, 600)});
    server.answerWith("getKing", {king(2, false)});
    server.answerWith("ping", {"{}"});
    enterMenu(false);
    pilot->step(kSecond);
    tap(events().button.get());
    pilot->tap({510, 350});
    settle();
    ASSERT_TRUE(shows(631));
    pilot->execute("press 16");
    pilot->step(kSecond);
    EXPECT_FALSE(events().isPopupOpen);
    EXPECT_TRUE(accountMng::isOpened());
}

TEST_F(EventsTest, WithoutAServerThePopupSaysSo) {
    server.answerWith("getProsismoEvento", {eventRecord(true, -10, 600)});
    enterMenu();
    pilot->step(kSecond);
    // The failure is set up after the menu has loaded, so it meets the request that opening the
    // popup makes. A message then appears in place of the popup.
    server.answerWith("getKing", {"{}", 500});
    tap(events().button.get());
    EXPECT_FALSE(events().isPopupOpen);
    EXPECT_TRUE(shows(79));
}

/// The script's lines one by one, each after the answers of the one before.
void playScript(EventsTest& test, const std::string& path) {
    std::ifstream script(path);
    ASSERT_TRUE(script) << path;
    std::string line;
    // Blank lines and remarks are counted before they are skipped, so the number in a failure
    // message is the line's number in the script.
    for (int number = 1; std::getline(script, line); ++number) {
        if (line.empty() || line.starts_with('#')) continue;
        SCOPED_TRACE(concat(path, ':', number, ": ", line));
        ASSERT_NO_THROW(test.pilot->execute(line))
            << test.log.substr(test.log.size() - std::min<std::size_t>(test.log.size(), 3000));
        test.settle(1);
    }
}

TEST_F(EventsTest, AnAnnouncedEventIsEnteredFromItsPopupPlayedToItsEndAndUploaded) {
    server.answerWith("getProsismoEvento", {eventRecord(true, -60, 3600)});
    server.answerWith("getKing", {king(2, false)});
    server.answerWith("ping", {"{}"});
    server.answerWith("postProgressiEvento", {"{}"});
    const std::string level = "tests/levels/event.json";
    // The level is replaced before the menu is entered, so the event plays the short test level.
    gameProgress::substituteEventLevel(624, {level, files::read(level).value()});
    enterMenu();
    playScript(*this, "tests/menu/scripts/eventFromMenu.pilot");

    std::vector<LoopbackServer::Request> uploads;
    for (LoopbackServer::Request& request : server.takeRequests())
        if (request.path.find("postProgressiEvento") != std::string::npos) uploads.push_back(request);
    ASSERT_EQ(uploads.size(), 1U);
    // The default of -1 tells a missing field from a haul of 0. The script must bring home exactly
    // 5 coins.
    EXPECT_EQ(nlohmann::json::parse(uploads[0].body).value("monete_raccolte", -1), 5);
}

}  // namespace
}  // namespace mirefall
