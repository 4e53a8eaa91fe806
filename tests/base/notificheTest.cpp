/*
 * Checks which local reminders are scheduled as the switch, the login, the language and the next
 * event change, and how the ad network is set up. A test sets the server's answer, changes the
 * settings, calls notifiche and lets awaitAnswers() deliver what is under way. It then compares
 * scheduled(), which reads the device's list, with a list built by comeBack() and the extra
 * reminders. The event's reminder depends on an answer, so a check made before awaitAnswers()
 * could miss it.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/services/adsMng.h"
#include "base/services/notifiche.h"
#include "base/util/json.h"
#include "baseFixture.h"
#include "support/loopbackServer.h"

namespace mirefall {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr std::int64_t kDay = 86400;

// What the tests compare of a notification. The output operator lets a failed match print the
// reminder in readable form.
struct Reminder {
    std::string slot, text;
    std::int64_t inSeconds;
    bool operator==(const Reminder&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Reminder& r) {
        return out << r.slot << " \"" << r.text << "\" in " << r.inSeconds;
    }
};

class NotificheTest : public BaseFixture {
public:
    NotificheTest() {
        // The base constructor has already started a run without this address, so a second restart
        // is needed before the first call.
        options.settings["server"] = server.address();
        putTexts("EN", "");
        putTexts("PT", "pt ");
        restart();
        txtMng::loadLang("EN");
    }
    void putTexts(std::string_view code, std::string_view prefix) {
        std::string rows;
        // Eleven texts: 450 for the event, 451 to 458 for the eight come-back days, 459 and 460
        // for the account warnings. Each text shows its own number and language.
        for (int id = 450; id <= 460; ++id)
            rows += concat(rows.empty() ? "" : ",", R"({"index":)", id, R"(,"text":")", prefix, id, R"("})");
        putResource(concat("lib/src/translations/txt_", code, ".json"), concat("[", rows, "]"));
    }
    // The seconds are pasted in as bare JSON, so that a case can also give null or 1e15.
    void nextEventIn(std::string_view seconds, bool isHeld = false) {
        server.answerWith(
            "getProsismoEvento",
            {.body = concat(R"({"evento":{"descrizione":"Natale","isAttivo":false,"secondi_a_fine":1e9,)",
                            R"("secondi_a_inizio":)", seconds, "}}"),
             .isHeld = isHeld});
    }
    static std::vector<Reminder> scheduled() {
        std::vector<Reminder> out;
        for (const LocalNotification& n : device::requests().notifications) {
            const Json data = Json::parse(n.data);
            out.push_back({data.at("slot").get<std::string>(), n.text, n.inSeconds});
        }
        // Sorted by time, because the order of scheduling is not part of what is checked. The
        // expected lists must be in the same order.
        std::ranges::sort(out, {}, &Reminder::inSeconds);
        return out;
    }
    // Day n shows text 450 + n after n times 86400 seconds: day 8 has text 458 at 691200.
    static std::vector<Reminder> comeBack(std::string_view prefix = "") {
        std::vector<Reminder> out;
        for (int day = 1; day <= 8; ++day)
            out.push_back({concat("notifica_torna_", day), concat(prefix, 450 + day), day * kDay});
        return out;
    }
    static void turn(bool on) {
        // The switch is set first, since init() schedules nothing while it is off.
        gameProgress::settings().notifiche = on;
        on ? notifiche::init() : notifiche::cancella();
    }

    LoopbackServer server;
};

TEST_F(NotificheTest, TheScheduleFollowsTheSwitchTheAccountAndTheNextEvent) {
    const Reminder event{"notifica_eventi", "450", 3600},
        warning1{"notifica_cancellazione_account_1", "459", 30 * kDay},
        warning2{"notifica_cancellazione_account_2", "460", 80 * kDay};
    // A reminder for the event comes only if the start lies ahead by a believable time; 0, -20,
    // 1e15 and null give none. A token adds the warnings at 30 and 80 days.
    struct Case {
        const char* name;
        bool isOn;
        std::string token, nextEvent;
        std::vector<Reminder> extra;  ///< Beside the eight come-back reminders.
    } cases[] = {
        {"logged out, an event ahead", true, "", "3600", {event}},
        {"logged in, an event ahead", true, "t0k", "3600", {event, warning1, warning2}},
        {"an event under way", true, "", "0", {}},
        {"an event already begun", true, "t0k", "-20", {warning1, warning2}},
        {"an event too far ahead to be real", true, "", "1e15", {}},
        {"no next event", true, "", "null", {}},
    };
    // Nothing is cancelled between the cases, so each set-up must also clear away what the one
    // before it scheduled.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gameProgress::settings().chiaveAPI = c.token;
        nextEventIn(c.nextEvent);
        turn(c.isOn);
        awaitAnswers();
        std::vector<Reminder> expected = comeBack();
        expected.insert(expected.end(), c.extra.begin(), c.extra.end());
        std::ranges::sort(expected, {}, &Reminder::inSeconds);
        EXPECT_THAT(scheduled(), ElementsAreArray(expected));
    }

    // Without an answer the others stay, and the event is skipped.
    server.answerWith("getProsismoEvento", {.status = 500});
    gameProgress::settings().chiaveAPI = "";
    notifiche::init();
    awaitAnswers();
    EXPECT_THAT(scheduled(), ElementsAreArray(comeBack()));
}

TEST_F(NotificheTest, SwitchedOffEnteringTheMenuNeitherSchedulesNorCancels) {
    device::scheduleNotification({.inSeconds = 5, .text = "left from before", .data = R"({"slot":"x"})"});
    notifiche::init();
    // The earlier reminder was not made by a set-up of this run, so it has to survive this call as
    // well.
    notifiche::cancella();  // Nothing was set up in this run.
    awaitAnswers();
    EXPECT_THAT(scheduled(), ElementsAre(Reminder{"x", "left from before", 5}));
    EXPECT_TRUE(server.takeRequests().empty());
}

TEST_F(NotificheTest, EachSetUpReplacesTheLastInTheCurrentLanguage) {
    nextEventIn("60");
    turn(true);
    awaitAnswers();
    txtMng::loadLang("PT");
    notifiche::init();
    awaitAnswers();
    std::vector<Reminder> expected = comeBack("pt ");
    // At 60 seconds the event comes before the first day's reminder, so it goes to the front of
    // the sorted list.
    expected.insert(expected.begin(), {"notifica_eventi", "pt 450", 60});
    // Nine reminders, all in the new language: one left from the first set-up would make the list
    // too long.
    EXPECT_THAT(scheduled(), ElementsAreArray(expected));
    turn(false);
    EXPECT_TRUE(scheduled().empty());
}

TEST_F(NotificheTest, ALateEventAnswerSchedulesOnlyForTheLatestSetUpWithTheSwitchOn) {
    nextEventIn("60", true);
    turn(true);
    // The request is already out and its answer still comes. It must be dropped on arrival, or a
    // reminder would appear with the switch off.
    turn(false);  // Off before the answer came.
    server.release();
    awaitAnswers();
    EXPECT_TRUE(scheduled().empty());

    nextEventIn("60", true);
    turn(true);
    notifiche::init();  // Twice in quick succession: two answers come for one reminder.
    server.release();
    awaitAnswers();
    EXPECT_EQ(std::ranges::count(scheduled(), std::string("notifica_eventi"), &Reminder::slot), 1);
    // Eight come-back reminders and one for the event, although the event was asked for twice.
    EXPECT_EQ(scheduled().size(), 9u);
}

TEST_F(NotificheTest, AGoneAccountTakesItsWarningsAlong) {
    nextEventIn("60");
    gameProgress::settings().chiaveAPI = "t0k";
    turn(true);
    awaitAnswers();
    // Eight come-back days, one event and two account warnings.
    ASSERT_EQ(scheduled().size(), 11u);

    // The token goes first, so that the reminders left after the call are those of a player who is
    // logged out: the two warnings vanish, the other nine remain.
    gameProgress::settings().chiaveAPI = "";
    notifiche::cancellaAccount();
    awaitAnswers();
    std::vector<Reminder> expected = comeBack();
    expected.insert(expected.begin(), {"notifica_eventi", "450", 60});
    EXPECT_THAT(scheduled(), ElementsAreArray(expected));

    // A deletion that also turned the switch off leaves nothing behind.
    gameProgress::settings().chiaveAPI = "t0k";
    notifiche::init();
    awaitAnswers();
    // Fresh settings have neither a token nor the switch on, so this time the call must clear the
    // whole list.
    gameProgress::settings() = {};
    notifiche::cancellaAccount();
    awaitAnswers();
    EXPECT_TRUE(scheduled().empty());
}

TEST_F(NotificheTest, TheAdNetworkIsSetUpAndPreloadsOneRewardedVideoOnItsInitEvent) {
    adsMng::init();
    EXPECT_THAT(device::requests().ads, ElementsAre("init"));
    EXPECT_TRUE(logged("[ADS] 1 Initializing..."));
    // A failed init is logged with its response and leaves the network unready. The list at the
    // end shows that it asked for no video either.
    adsMng::onEvent({.phase = "init", .isError = true, .response = "no network"});
    EXPECT_FALSE(adsMng::isInit());
    EXPECT_TRUE(logged("no network"));
    adsMng::onEvent({.phase = "init", .fields = {{"provider", "test"}}});
    EXPECT_TRUE(adsMng::isInit());
    EXPECT_TRUE(logged("provider: test"));
    // The preload waits for the event of success; the call to init() alone requests nothing more
    // than "init".
    EXPECT_THAT(device::requests().ads, ElementsAre("init", "preload rewardedVideo"));
}

}  // namespace
}  // namespace mirefall
