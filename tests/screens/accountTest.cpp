// The account screen: which answers count as a success, the form's checks, and that the password and the
// token stay out of the log and off the screen. tests/scripts/account/ plays the screen through.
#include <nlohmann/json.hpp>
#include <thread>

#include "base/services/notifiche.h"
#include "base/util/json.h"
#include "platform/system/device.h"
#include "platform/system/network.h"
#include "screens/account.h"
#include "support/loopbackServer.h"
#include "ui/uiFixture.h"

namespace mirefall {
namespace {

using accountMng::answerText;
using accountMng::Step;
using tambAPI::AccountAnswer;

// Codes 101 to 104 win over a token. Otherwise creation and login go by the token alone, so a
// token with 105 still gives 16, while deletion goes by the status: it needs no token, but 105
// gives 79.
TEST(AccountAnswers, OnlyATokenLogsInAndOnlyAPlainYesDeletes) {
    const std::optional<AccountAnswer> none;
    const AccountAnswer token{.token = "t", .isObject = true};
    const auto with = [](AccountAnswer answer, std::optional<int> status) {
        answer.status = status;
        return answer;
    };
    const struct {
        std::string_view name;
        std::optional<AccountAnswer> answer;
        int logIn, deletion;
    } cases[]{
        {"no answer", none, 79, 79},
        {"a token", token, 16, 16},
        {"a token and 200", with(token, 200), 16, 16},
        {"a token and a status of the server's own", with(token, 105), 16, 79},
        {"no token", AccountAnswer{.isObject = true}, 79, 16},
        {"no token and 200", with({.isObject = true}, 200), 79, 16},
        {"not JSON", AccountAnswer{}, 79, 79},
        {"101", with(token, 101), 79, 79},
        {"102", with(token, 102), 89, 89},
        {"103", with(token, 103), 88, 88},
        {"104", with(token, 104), 88, 88},
    };
    for (const auto& [name, answer, logIn, deletion] : cases) {
        EXPECT_EQ(answerText(Step::creation, answer), logIn) << name;
        EXPECT_EQ(answerText(Step::login, answer), logIn) << name;
        EXPECT_EQ(answerText(Step::deletion, answer), deletion) << name;
    }
}

class AccountTest : public UiFixture {
public:
    static constexpr Vec2 kEmail{400, 100}, kPassword{400, 156}, kEye{570, 156};

    AccountTest() {
        // The server member is built before this body runs, so its address is ready. The restart
        // must come after the setting, for the program to start with it.
        options.settings["server"] = server.address();
        restart();
        txtMng::loadLang("EN");
    }
    void open() {
        accountMng::show(stage());
        wait(400ms);
    }
    void fill(Vec2 field, std::string_view text) {
        tap(field);
        type(text);
    }
    // Answers arrive in real time while the screen advances by steps, so the loop does a little of
    // both. The 20-second limit lets a lost answer fail the test instead of hanging it.
    void settle() {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (network::pending() > 0 && std::chrono::steady_clock::now() < deadline) {
            step(1);
            std::this_thread::sleep_for(1ms);
        }
        wait(300ms);
    }
    LoopbackServer server;
};

TEST_F(AccountTest, TheFormShowsWhatIsReadyAndCutsLongInput) {
    open();
    press(txtMng::getStory(85));
    EXPECT_TRUE(shown(concat(txtMng::getStory(80), " - ", txtMng::getStory(85))));
    const std::string notAnAddress = txtMng::getStory(94);

    tap(kEmail);
    EXPECT_FALSE(shown(notAnAddress)) << "the first input says nothing";
    type("bo");
    EXPECT_TRUE(shown(notAnAddress));
    EXPECT_FALSE(shown(txtMng::getStory(5007)));
    type("@x.i");
    EXPECT_TRUE(shown(notAnAddress)) << "one letter after the dot";
    type("o");
    EXPECT_FALSE(shown(notAnAddress));
    EXPECT_TRUE(shown(txtMng::getStory(5007)));

    fill(kPassword, "12345");
    // The login button is missing at five characters and there at six. The heading also contains
    // this text, so shown must be matching a whole label, not a part of one.
    EXPECT_FALSE(shown(txtMng::getStory(85)));
    type("6");
    EXPECT_TRUE(shown(txtMng::getStory(85)));

    fill(kPassword, std::string(51, 'p'));
    // This string has 51 stars: the 51st typed character must be dropped, not just hidden.
    EXPECT_FALSE(shown(std::string(50, '*') + "*"));
    EXPECT_TRUE(shown(std::string(50, '*')));

    // Back to the choice, which forgets what was typed.
    press(txtMng::getStory(50));
    EXPECT_TRUE(shown(txtMng::getStory(83)));
    press(txtMng::getStory(84));
    EXPECT_FALSE(shown("bo@x.io"));
    EXPECT_FALSE(shown(notAnAddress));
}

TEST_F(AccountTest, ThePasswordAndTheTokenStayOutOfTheLogAndOffTheScreen) {
    // A login is followed by a request for the saved progress, so both answers are prepared
    // beforehand.
    server.answerWith("login", {R"({"token": "tok-secret-9"})"});
    server.answerWith("getProgressi", {"{}"});
    open();
    press(txtMng::getStory(85));
    fill(kEmail, "bo@example.com");
    fill(kPassword, "pass-secret-7");
    EXPECT_FALSE(shown("pass-secret-7"));
    tap(kEye);
    EXPECT_TRUE(shown("pass-secret-7")) << "the eye shows what was typed";
    wait(300ms);
    tap(kEye);
    EXPECT_FALSE(shown("pass-secret-7"));
    wait(300ms);

    press(txtMng::getStory(85));
    settle();
    // The token must reach both the running session and the saved settings.
    EXPECT_EQ(tambAPI::chiave(), "tok-secret-9");
    EXPECT_EQ(gameProgress::settings().chiaveAPI, "tok-secret-9");
    EXPECT_FALSE(accountMng::isOpened());
    for (const std::string& line : lines) {
        // Only the first part of each secret is searched for, so a line that holds a shortened one
        // is caught too.
        EXPECT_THAT(line, testing::Not(testing::HasSubstr("pass-secret")));
        EXPECT_THAT(line, testing::Not(testing::HasSubstr("tok-secret")));
    }

    // Logged in, the screen shows the address alone, and no field to type a password into.
    open();
    EXPECT_TRUE(shown("bo@example.com"));
    EXPECT_TRUE(shown(txtMng::getStory(91)));
    EXPECT_FALSE(shown(txtMng::getStory(87)));
}

TEST_F(AccountTest, ADeletionTakesTheAccountsWarningsAwayWithIt) {
    // Counts the scheduled reminders whose data names the account's cancellation; other reminders
    // are left out.
    const auto warnings = [] {
        return std::ranges::count_if(device::requests().notifications, [](const LocalNotification& reminder) {
            return reminder.data.find("notifica_cancellazione_account") != std::string::npos;
        });
    };
    gameProgress::settings().notifiche = true;
    // The key is set both in the session and in the settings before init, which then schedules the
    // two warnings.
    gameProgress::settings().chiaveAPI = tambAPI::chiave() = "tok";
    notifiche::init();
    ASSERT_EQ(warnings(), 2);

    // An empty object has neither token nor status, and for a deletion that counts as a yes.
    server.answerWith("eliminaUtente", {"{}"});
    open();
    press(txtMng::getStory(91));
    press(txtMng::getStory(18));
    settle();
    EXPECT_TRUE(tambAPI::chiave().empty());
    EXPECT_EQ(warnings(), 0);
}

TEST_F(AccountTest, TheResetLinkSendsTheMailInTheCurrentLanguage) {
    open();
    press(txtMng::getStory(85));
    fill(kEmail, "bo@example.com");
    press(txtMng::getStory(5007));
    wait(1200ms);
    EXPECT_TRUE(shown(txtMng::getStory(5004)));
    // Throws away the requests made so far, so that exactly one is expected below: the mail.
    server.takeRequests();
    press(txtMng::getStory(5003));
    settle();
    const std::vector<LoopbackServer::Request> sent = server.takeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].api, "resetPassEmail");
    const Json body = json::parse(sent[0].body);
    EXPECT_EQ(json::at(body, "nickname"), "bo@example.com");
    EXPECT_EQ(json::at(body, "oggetto"), txtMng::getStory(5003));
    // The mail's text is sent as an array of two paragraphs, both in the language now loaded.
    EXPECT_EQ(json::at(body, "testo"), Json::array({txtMng::getStory(5005), txtMng::getStory(5006)}));
    EXPECT_FALSE(shown(txtMng::getStory(5004)));
}

}  // namespace
}  // namespace mirefall
