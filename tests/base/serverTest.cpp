/*
 * Runs the client's server calls against a local HTTP server and checks three things: the requests
 * sent, what the callbacks hear and what the log says. A test scripts the server's answers, makes
 * its calls and then waits with awaitAnswers, since callbacks come later and not from inside a
 * call. The table in allCalls is the common list of calls, and the broader tests loop over it or
 * over its names. The later tests feed in damaged answers, fixed and random, and check that the
 * player's progress changes only for a copy that may replace it. Log lines gather across calls, so
 * tests that count them clear them first.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <random>

#include "base/log/crashReport.h"
#include "base/save/loadsave.h"
#include "base/util/json.h"
#include "baseFixture.h"
#include "platform/system/network.h"
#include "support/loopbackServer.h"

namespace mirefall {
namespace {

using namespace tambAPI;
using testing::HasSubstr;

class ServerTest : public BaseFixture {
public:
    // The server member is fully built before this body runs, so its address is already known
    // here.
    ServerTest() { useServer(server.address()); }

    // Writes the setting before the restart, so the restarted program begins with the new address.
    // A test may call it again to move to another address halfway.
    void useServer(std::string address) {
        options.settings["server"] = std::move(address);
        restart();
    }

    /// What `call` hands to its callback when the server answers with `body`.
    template <class T>
    T answerTo(void (*call)(Hook<void(const T&)>), std::string body) {
        // If the callback is not called, this empty value is returned. For an optional T, a call
        // that stayed silent and one that reported nothing therefore look the same, and tests that
        // must tell them apart count callbacks instead.
        T result{};
        server.answerWith({std::move(body)});
        call([&](const T& answer) { result = answer; });
        // The callback writes to the local result by reference, so the answer has to arrive before
        // this method returns.
        awaitAnswers();
        return result;
    }

    /// Which of one call of each kind call back, and with what.
    std::multiset<std::string> outcomes() {
        // A multiset, so that a callback that runs twice shows up as an extra entry and fails the
        // comparison.
        std::multiset<std::string> heard;
        // getProgressi sends nothing without a token, so one is set to get all seven calls onto
        // the wire.
        chiave() = "secret";
        isServerAvailable([&](bool ok) { heard.insert(ok ? "ping" : "no ping"); });
        login("a", "b", [&](const auto& answer) { heard.insert(answer ? "login" : "no login"); });
        riscattaCodice("c", [&](const auto& coins) { heard.insert(coins ? "coins" : "no coins"); });
        getProgressi([&](const auto&) { heard.insert("progress"); });
        getStatsScelta(1, [&](const auto&) { heard.insert("stats"); });
        getProsismoEvento([&](const auto&) { heard.insert("event"); });
        loadServerSettings([&](const auto&) { heard.insert("settings"); });
        EXPECT_TRUE(heard.empty()) << "an answer came from inside the call";
        awaitAnswers();
        return heard;
    }

    // What outcomes returns when no call gets an answer. Ping, login and the code report their
    // failure; progress, stats, event and settings stay silent, so they have no entry here.
    const std::multiset<std::string> failures{"no ping", "no login", "no coins"};
    LoopbackServer server;
};

// One row per call. api is the script name on the server, which can differ from the C++ name:
// getStatsScelta asks for getStatsScelte. An empty body means the request has none, and needsLogin
// means that nothing is sent while there is no token.
struct CallCase {
    std::string api, method, body;
    bool needsLogin;
    Action call;
};

// The rows pass {} where a callback is expected, so running them also shows that the calls cope
// without one. The postErrorLog row sends the byte 0xFF, which is not valid UTF-8, and expects the
// replacement character U+FFFD in its place.
std::vector<CallCase> allCalls() {
    const std::string look = Look().toJson(), account = R"({"nickname":"ann","password":"hunter2"})";
    return {
        {"ping", "GET", "", false, [] { isServerAvailable({}); }},
        {"creaUtente", "POST", account, false, [] { creaUtente("ann", "hunter2", {}); }},
        {"login", "POST", account, false, [] { login("ann", "hunter2", {}); }},
        {"checkin", "POST", R"({"udn":"d"})", false, [] { checkIn("d", {}); }},
        {"getNews", "GET", "", false, [] { getNews({}); }},
        {"eliminaUtente", "POST", "", true, [] { eliminaUtente({}); }},
        {"resetPassEmail", "POST", R"({"nickname":"ann","oggetto":"s","testo":["a","b"]})", false,
         [] {
             resetPassEmail("ann", "s", {"a", "b"});
         }},
        {"getProgressi", "GET", "", true, [] { getProgressi({}); }},
        {"postProgressi", "POST", R"({"dati":"#x","ts":7,"personaggio":)" + look + "}", true,
         [] { postProgressi("#x", {}, 7); }},
        {"postProgressiEvento", "POST",
         R"({"nick":"n","country":"IT","monete_raccolte":4,"personaggio":)" + look + "}", true,
         [] {
             postProgressiEvento({{}, "n", "IT", 4}, {});
         }},
        {"postRiscuotiKing", "POST", "", true, [] { postRiscuotiKing({}); }},
        {"getKing", "GET", "", false, [] { getKing({}); }},
        {"getCharts", "GET", "", false, [] { getCharts({}); }},
        {"postStatsScelta", "POST", R"({"id_scelta":5})", false, [] { postStatsScelta(5); }},
        {"getStatsScelte", "POST", R"({"id_categoria":6})", false, [] { getStatsScelta(6, {}); }},
        {"postConsiglio", "POST", R"({"consiglio":"più"})", false, [] { postConsiglio("più"); }},
        {"postStat", "POST", R"({"chiave":"shop_x"})", false, [] { util::postStat("shop_x"); }},
        {"postErrorLog", "POST", R"({"log":"a\n\ufffd"})", false, [] { postErrorLog("a\n\xff"); }},
        {"riscattaCodice", "POST", R"({"codice":"C"})", false, [] { riscattaCodice("C", {}); }},
        {"getProsismoEvento", "GET", "", false, [] { getProsismoEvento({}); }},
        {"loadServerSettings", "GET", "", false, [] { loadServerSettings({}); }},
    };
}

// Names in table order. A call that is missing from allCalls is also missing from the tests that
// loop over this list.
std::vector<std::string> allApis() {
    std::vector<std::string> apis;
    for (const CallCase& call : allCalls()) apis.push_back(call.api);
    return apis;
}

TEST_F(ServerTest, EveryCallSendsItsRequestAndLogsNoSecret) {
    // The first round has no token and the second has one. Rows with needsLogin must send nothing
    // in the first and one request in the second; the other rows send one request in both.
    for (const std::string token : {"", "tok3n"}) {
        chiave() = token;
        for (const CallCase& expected : allCalls()) {
            SCOPED_TRACE(expected.api + " " + token);
            expected.call();
            awaitAnswers();
            auto requests = server.takeRequests();
            ASSERT_EQ(requests.size(), expected.needsLogin && token.empty() ? 0u : 1u);
            if (requests.empty()) continue;
            LoopbackServer::Request& request = requests[0];
            EXPECT_EQ(request.path, "/mfl/" + expected.api + ".php");
            EXPECT_EQ(request.method, expected.method);
            EXPECT_EQ(request.body, expected.body.empty() ? "" : Json::parse(expected.body).dump());
            EXPECT_EQ(request.headers["Content-Type"], "application/json");
            EXPECT_EQ(request.headers["Cache-Control"], "no-cache");
            // Asked before the lookup below, because operator[] on a standard map adds a missing
            // key and the header would then seem to have been sent.
            EXPECT_EQ(request.headers.contains("X-API-Key"), !token.empty());
            EXPECT_EQ(request.headers["X-API-Key"], token);
        }
    }
    // One is the token of the second round, the other the password that creaUtente and login put
    // into their bodies. Neither may show up in the log.
    EXPECT_FALSE(logged("tok3n") || logged("hunter2"));
}

TEST_F(ServerTest, ErrorStatusesAreFailures) {
    for (const int status : {201, 302, 404, 500}) {
        // The body would be a good answer for riscattaCodice, so a client that read it in spite of
        // the status would report coins. Even 201 counts as a failure.
        server.answerWith({R"({"tot":5})", status});
        EXPECT_EQ(outcomes(), failures) << status;
    }
    EXPECT_TRUE(logged("api non trovata"));
}

TEST_F(ServerTest, ASilentServerTimesOutAfterFiveSeconds) {
    server.answerWith({.hangs = true});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(outcomes(), failures);
    // The accepted span is 4900 to 5900 ms for all seven calls together. They have to wait side by
    // side: one after another, at five seconds each, they would take about 35 seconds.
    EXPECT_NEAR(Millis(std::chrono::steady_clock::now() - start).count(), 5400, 500);
}

TEST_F(ServerTest, ABodyThatIsNotJsonIsAnAnswerWithoutFields) {
    // An answer with no fields is enough for ping and login, but riscattaCodice needs its number
    // and reports no coins. The other four call back here, while they stay silent after a failure.
    const std::multiset<std::string> answered{"ping",  "login", "no coins", "progress",
                                              "stats", "event", "settings"};
    // The last body opens 100,000 lists and closes none, so a parser that called itself for each
    // level could run out of stack.
    for (const std::string& body : {std::string("<html>"), std::string("[1]"), std::string(100'000, '[')}) {
        server.answerWith({body});
        EXPECT_EQ(outcomes(), answered);
    }
}

TEST_F(ServerTest, NoAddressOrAnUnsafeOneFailsOnTheNextFrame) {
    for (const char* address : {"", "http://example.invalid/mfl/", "http://127.0.0.1@example.invalid/",
                                "http://127.0.0.1.example.invalid/", "file:///tmp/"}) {
        useServer(address);
        lines.clear();
        // Starts without a value, so a callback that never came is told apart from one that said
        // false.
        std::optional<bool> answered;
        isServerAvailable([&](bool ok) { answered = ok; });
        // One frame, and no wait for the network: these calls have to fail before any connection
        // is made.
        step();
        EXPECT_EQ(answered, false) << address;
        EXPECT_TRUE(logged(*address ? "only https" : "no address")) << address;
    }
}

TEST_F(ServerTest, AnswersAreDecodedTolerantly) {
    // A number counts as on, even 0, so mandaLogs becomes true. False, null and a missing key,
    // here salvaLogs, all read as off.
    const ServerSettings switches =
        answerTo(loadServerSettings, R"({"settings":{"mandaLogs":0,"adsOn":false,"eventiOn":null}})");
    EXPECT_TRUE(switches.mandaLogs);
    EXPECT_FALSE(switches.adsOn || switches.eventiOn || switches.salvaLogs);

    // Only the Android branch is taken, so the date is 9 and not the 1 of the other branch. The
    // date comes as text and is still read as a number.
    News news = answerTo(getNews, R"({"news":{"news":{"iOs":{"date":1},
        "Android":{"date":"9","minV":"2.0","EN":["a","b"]}}}})")
                    .value();
    EXPECT_EQ(concat(news.date, ' ', news.minV, ' ', news.lines["EN"].at(1)), "9 2.0 b");

    // The look arrives as JSON inside a text and is decoded a second time. An empty list is no
    // number, so record_monete has no value and shows as -1, while the 0 of stato_evento is a real
    // value and must not be mistaken for a missing one.
    const King king = answerTo(getKing, R"({"stato_evento":0,"puo_riscuotere":true,"evento_corrente":
        {"aspetto_personaggio":"{\"skin\":2}","montepremi":"50","record_monete":[]}})")
                          .value();
    EXPECT_EQ(king.aspetto_personaggio.value().skin, 2);
    EXPECT_EQ(concat(king.montepremi, ' ', king.record_monete.value_or(-1), ' ', king.stato_evento.value()),
              "50 -1 0");
    EXPECT_TRUE(king.puo_riscuotere);

    // Here the look is an object and not a text, and both forms are accepted. The capelli value 99
    // is beyond the range and is brought down to 24.
    Charts charts =
        answerTo(getCharts, R"({"charts":{"kills":[{"punteggio":12,"aspetto_personaggio":{"capelli":99}}]}})")
            .value();
    EXPECT_EQ(charts["kills"].at(0).punteggio, 12);
    EXPECT_EQ(charts["kills"].at(0).aspetto_personaggio.capelli, 24);

    const Evento event = answerTo(getProsismoEvento, R"({"evento":{"descrizione":"Natale","isAttivo":1,
        "secondi_a_inizio":"-5","secondi_a_fine":30}})")
                             .value();
    EXPECT_EQ(concat(event.descrizione, ' ', event.isAttivo, ' ', event.secondi_a_fine), "Natale 1 30");
    chiave() = "t";
    EXPECT_EQ(answerTo(eliminaUtente, R"({"status":"102"})").value().status, 102);
    // The plus sign turns the lambda into a plain function pointer. answerTo deduces T from a
    // pointer type, and deduction does not look through a lambda's conversion.
    const auto logIn = +[](Reply<AccountAnswer> reply) { login("a@b.cd", "secret", reply); };
    const AccountAnswer plain = answerTo(logIn, R"({"token":"x"})").value();
    // x01 reads as the token x, then 0 for a status that was not sent, then 1 for a body that was
    // an object.
    EXPECT_EQ(concat(plain.token, plain.status.has_value(), plain.isObject), "x01");
    // Not JSON reads as no fields, and says so: a deletion must not take it for a yes.
    EXPECT_FALSE(answerTo(eliminaUtente, "<html>").value().isObject);
    // A missing token leaves the answer standing, but a token of the wrong kind turns the whole
    // answer into none.
    EXPECT_EQ(answerTo(logIn, R"({"token":{}})").has_value(), false);
}

TEST_F(ServerTest, AnEventRecordThatLacksAValueOrNamesNoEventIsNoEvent) {
    // Three of the records start from this text, which lacks secondi_a_fine: one leaves it out,
    // one gives a word for it and one gives null. The Carnevale record has all four values and is
    // turned down for its name alone.
    const std::string whole = R"("descrizione":"Pasqua","isAttivo":false,"secondi_a_inizio":60)";
    for (const std::string& record :
         {concat("{", whole, "}"), concat("{", whole, R"(,"secondi_a_fine":"soon"})"),
          concat(R"({"descrizione":"Carnevale","isAttivo":false,"secondi_a_inizio":60,"secondi_a_fine":90})"),
          concat("{", whole, R"(,"secondi_a_fine":null})")}) {
        lines.clear();
        EXPECT_FALSE(answerTo(getProsismoEvento, concat(R"({"evento":)", record, "}"))) << record;
        EXPECT_EQ(std::ranges::count_if(lines,
                                        [](const std::string& line) {
                                            return line.find("Bad answer to getProsismoEvento") !=
                                                   std::string::npos;
                                        }),
                  1)
            << record;
    }
    lines.clear();
    EXPECT_FALSE(answerTo(getProsismoEvento, R"({"evento":null})"));
    EXPECT_FALSE(logged("Bad answer")) << "no event announced is a plain answer";
}

// News come whole or not at all: a branch without its number or its lowest version would clear the stored
// one. Having no news at all is no fault.
TEST_F(ServerTest, NewsWithAHoleCountAsNone) {
    // When both flags are false the server simply had no news: nothing is delivered and nothing is
    // logged. isBad stands for exactly one log line about the answer.
    struct Case {
        const char* body;
        bool isNews, isBad;
    };
    for (const auto& [body, isNews, isBad] : {
             // Only this first entry names its type. The loop takes the element type of the list
             // from it, and the bare braces that follow are converted to it.
             Case{R"({"news":{"news":{"Android":{"date":3,"minV":"1.0","EN":["a"]}}}})", true, false},
             {R"({})", false, false},
             {R"({"news":null})", false, false},
             {R"({"news":{"news":{"Android":{"date":3,"EN":["a"]}}}})", false, true},
             {R"({"news":{"news":{"Android":{"minV":"1.0","EN":["a"]}}}})", false, true},
             {R"({"news":{"news":{"Android":{"date":3,"minV":"1.0","EN":"a"}}}})", false, true},
             {R"({"news":{"news":{"Android":{"date":3,"minV":"1.0","EN":["a",{}]}}}})", false, true},
             {R"({"news":{"news":{"iOs":{"date":3,"minV":"1.0","EN":["a"]}}}})", false, true},
             {R"({"news":[]})", false, true},
         }) {
        // The count below is per body, so lines from the body before must not be in it.
        lines.clear();
        EXPECT_EQ(answerTo(getNews, body).has_value(), isNews) << body;
        EXPECT_EQ(
            std::ranges::count_if(
                lines, [](const std::string& line) { return line.starts_with("Bad answer to getNews:"); }),
            isBad ? 1 : 0)
            << body;
    }
}

/// A body in which every key that some call reads holds `value`, inside containers of the right kind.
std::string everyKeyHolding(const Json& value) {
    Json body;
    for (const char* key : {"status", "token", "newDay", "udn", "stato_evento", "puo_riscuotere", "tot",
                            "progressi", "settings"})
        body[key] = value;
    const Json row{{"aspetto_personaggio", value}, {"nome_personaggio", value}, {"storia", value},
                   {"punteggio", value},           {"id_scelta", value},        {"percentage", value}};
    body["news"] = {{"news", {{"Android", {{"date", value}, {"minV", value}, {"EN", {value}}}}}}};
    body["evento_corrente"] = row;
    // The value stands once inside a row and once where a whole list belongs, so the reader of
    // rows and the reader of lists both meet it. The data list below does the same with a row and
    // a bare value.
    body["charts"] = {{"exp", {row}}, {"kills", value}};
    body["data"] = {row, value};
    body["evento"] = {{"descrizione", value}, {"secondi_a_fine", value}, {"isAttivo", value}};
    return body.dump();
}

std::vector<std::string> except(std::vector<std::string> apis, const std::vector<std::string>& left) {
    std::erase_if(apis, [&](const std::string& api) { return std::ranges::find(left, api) != left.end(); });
    return apis;
}

/// Each call with a callback that notes what it got, and whether any number in it is out of its range.
struct Listener {
    // Callbacks per call, under the names used in allCalls, so that tests can look them up with
    // allApis. The calls at the end of callAll take no callback and stay at 0.
    std::map<std::string, int> heard;
    std::vector<std::string> insane;

    void got(const std::string& api, bool isSane = true) {
        ++heard[api];
        if (!isSane) insane.push_back(api);
    }
    static bool finite(std::initializer_list<double> numbers) {
        return std::ranges::all_of(numbers, [](double number) { return std::isfinite(number); });
    }

    // Makes each call of the table once without waiting in between. The callbacks hold a pointer
    // to this listener, so it has to live until awaitAnswers has returned.
    void callAll() {
        const auto account = [this](std::string api) {
            // The name is copied into the inner lambda, because that one runs long after the
            // parameter of the outer one is gone.
            return [this, api](const std::optional<AccountAnswer>&) { got(api); };
        };
        isServerAvailable([this](bool) { got("ping"); });
        creaUtente("a", "b", account("creaUtente"));
        login("a", "b", account("login"));
        eliminaUtente(account("eliminaUtente"));
        checkIn("d", [this](const auto&) { got("checkin"); });
        getNews([this](const std::optional<News>&) { got("getNews"); });
        getKing([this](const std::optional<King>&) { got("getKing"); });
        getCharts([this](const std::optional<Charts>& charts) {
            bool isSane = true;
            for (const auto& [list, rows] : charts.value_or(Charts()))
                for (const ChartRow& row : rows) isSane &= finite({row.storia, row.punteggio});
            got("getCharts", isSane);
        });
        riscattaCodice("c", [this](const std::optional<int>&) { got("riscattaCodice"); });
        getStatsScelta(1, [this](const std::vector<ChoiceShare>& shares) {
            // A share outside 0 to 100 is noted as insane. NaN would be noted too, as both
            // comparisons are false for it.
            got("getStatsScelte", std::ranges::all_of(shares, [](const ChoiceShare& share) {
                    return share.percentage >= 0 && share.percentage <= 100;
                }));
        });
        getProsismoEvento([this](const std::optional<Evento>& evento) {
            got("getProsismoEvento", !evento || finite({evento->secondi_a_inizio, evento->secondi_a_fine}));
        });
        loadServerSettings([this](const ServerSettings&) { got("loadServerSettings"); });
        getProgressi([this](const std::optional<std::string>&) { got("getProgressi"); });
        postProgressiEvento({}, [this](bool) { got("postProgressiEvento"); });
        postRiscuotiKing([this](bool) { got("postRiscuotiKing"); });
        resetPassEmail("a", "s", {"t"});
        postProgressi("#x", {}, 7);
        postStatsScelta(5);
        postConsiglio("c");
        postStat("shop_x");
        postErrorLog("e");
    }
};

TEST_F(ServerTest, EveryCallLivesThroughBadAnswersAndNamesThemOnce) {
    // Those that call back with or without an answer, and those that call back only on one.
    const std::vector<std::string> always{
        "ping",    "creaUtente", "login",          "eliminaUtente",       "checkin",         "getNews",
        "getKing", "getCharts",  "riscattaCodice", "postProgressiEvento", "postRiscuotiKing"};
    const std::vector<std::string> onAnswer{"getStatsScelte", "getProsismoEvento", "loadServerSettings",
                                            "getProgressi"};
    // The calls that read fields from their answer, and so can find a value of the wrong kind. The
    // others complain only when the body as a whole is not an object.
    const std::vector<std::string> readers{"creaUtente",
                                           "login",
                                           "eliminaUtente",
                                           "checkin",
                                           "getNews",
                                           "getKing",
                                           "getCharts",
                                           "riscattaCodice",
                                           "getStatsScelte",
                                           "getProsismoEvento",
                                           "loadServerSettings",
                                           "getProgressi"};
    // With isAnswer false, the calls in onAnswer must stay silent. The slow case waits 1.5
    // seconds, well within the time limit, and its missing fields are no bad answer. The huge body
    // holds 41,943,040 digits against a limit of 1,048,576 bytes, so it counts as a failure and
    // not as a bad answer.
    const struct {
        std::string name;
        LoopbackServer::Answer answer;
        bool isAnswer;
        std::vector<std::string> named;  ///< The calls that log a bad answer.
    } cases[]{
        {"slow", {.body = R"({"status":1})", .delay = 1500ms}, true, {}},
        {"a list", {"[{}]"}, true, allApis()},
        {"null", {"null"}, true, allApis()},
        {"a number", {"1e999"}, true, allApis()},
        // A text is a right value for a copy of the progress, which is then found to be unreadable.
        {"texts", {everyKeyHolding("NaN")}, true, except(readers, {"getProgressi"})},
        {"huge numbers",
         {everyKeyHolding(-1e308)},
         true,
         {"getKing", "getCharts", "getStatsScelte", "getProsismoEvento", "loadServerSettings", "getProgressi",
          "riscattaCodice"}},
        {"lists", {everyKeyHolding(Json::array({1}))}, true, readers},
        {"objects",
         {everyKeyHolding(Json{{"a", 1}})},
         true,
         except(readers, {"loadServerSettings", "getProgressi"})},
        // An event record needs every value.
        {"nulls", {everyKeyHolding(nullptr)}, true, {"getNews", "getStatsScelte", "getProsismoEvento"}},
        {"a huge body", {"{\"tot\":\"" + std::string(40 << 20, '7') + "\"}"}, false, {}},
    };
    // Without a token the calls that need a login would send no request and never meet the answer
    // under test.
    chiave() = "t";
    for (const auto& [name, answer, isAnswer, named] : cases) {
        SCOPED_TRACE(name);
        server.answerWith(answer);
        lines.clear();
        Listener listener;
        listener.callAll();
        awaitAnswers();
        EXPECT_THAT(listener.insane, testing::IsEmpty());
        for (const std::string& api : always) EXPECT_EQ(listener.heard[api], 1) << api;
        // The flag is compared with a count: exactly one callback on an answer, none otherwise.
        for (const std::string& api : onAnswer) EXPECT_EQ(listener.heard[api], isAnswer) << api;
        for (const std::string& api : allApis()) {
            const auto isAbout = [&](const std::string& line) {
                // The colon closes the name, so a line about postProgressiEvento is not counted
                // for postProgressi.
                return line.starts_with("Bad answer to " + api + ":");
            };
            const bool isNamed = std::ranges::find(named, api) != named.end();
            EXPECT_EQ(std::ranges::count_if(lines, isAbout), isNamed) << api;
        }
        if (!isAnswer) EXPECT_TRUE(logged("getKing\tthe answer is longer than 1048576 bytes"));
    }
}

/// Spoils well-formed answers at random: values of other kinds, keys taken away, records sent as text, and
/// bodies cut short or grown past what the client takes.
class Spoiler {
public:
    // The same seed gives the same damage on the same standard library, so a failing round can be
    // run again.
    explicit Spoiler(unsigned seed) : random_(seed) {}

    std::string spoil(Json answer) {
        // pick includes its upper bound, so this makes one to four changes. A later one may land
        // on something an earlier one put there.
        for (int times = pick(3); times >= 0; --times) spoilOne(answer);
        std::string body = answer.dump();
        // Ten of the thirteen outcomes leave the text as it is. A cut may remove everything or
        // nothing. Up to 2,097,152 spaces keep the JSON valid but can take it past the size limit,
        // and the added opening brackets are never closed.
        switch (pick(12)) {
            case 0: return body.substr(0, pick(static_cast<int>(body.size())));
            case 1: return body + std::string(pick(1 << 21), ' ');
            case 2: return std::string(pick(200), '[') + body;
            default: return body;
        }
    }
    Millis delay() { return pick(4) == 0 ? Millis(pick(300)) : Millis(); }
    // Both ends are included, so an index into n items needs n - 1, and most must not be negative.
    int pick(int most) { return std::uniform_int_distribution(0, most)(random_); }

private:
    Json oddValue() {
        const Json values[]{"NaN",
                            "inf",
                            "-1e999",
                            "",
                            "12abc",
                            1e308,
                            -1e308,
                            -1,
                            0.5,
                            true,
                            false,
                            nullptr,
                            Json::array(),
                            Json::object(),
                            Json::array({1, Json::array({2})}),
                            Json{{"a", Json::object()}},
                            std::string(pick(5000), 'x')};
        return values[pick(std::size(values) - 1)];
    }
    void spoilOne(Json& answer) {
        std::vector<Json*> nodes;
        collect(answer, nodes);
        // The pointers stay good because just one node is changed after they are gathered; the
        // next change gathers them anew.
        Json& node = *nodes[pick(static_cast<int>(nodes.size()) - 1)];
        // Cases 3 and 4 both reach the default, so replacing a value is twice as likely as each
        // other kind of change.
        switch (pick(4)) {
            case 0: node = node.dump(); break;
            case 1: node = Json::array({node}); break;
            case 2:
                // An empty object has no key to take, and the upper bound for pick would be -1.
                // Such a node, or one that is no object, stays as it is.
                if (node.is_object() && !node.empty())
                    node.erase(std::next(node.begin(), pick(node.size() - 1)));
                break;
            default: node = oddValue();
        }
    }
    // Adds the node itself before its children, so the list is never empty and the whole answer
    // can be chosen too.
    static void collect(Json& node, std::vector<Json*>& nodes) {
        nodes.push_back(&node);
        if (node.is_structured())
            for (Json& child : node) collect(child, nodes);
    }

    std::mt19937 random_;
};

/// A well-formed answer to each call that reads one.
std::map<std::string, Json> wellFormedAnswers(std::int64_t ts) {
    const Json row{{"aspetto_personaggio", Look().toJson()},
                   {"nome_personaggio", "n"},
                   {"country", "IT"},
                   {"storia", 12.5},
                   {"sopravvivenza", 3},
                   {"stelle", 9},
                   {"punteggio", 40}};
    const Json account{{"status", 1}, {"token", "t"}};
    // Money 7 differs from the 500 the test starts with, so a copy that was taken shows up as a
    // change.
    Progress copy;
    copy.ts = ts;
    copy.money = 7;
    return {
        {"creaUtente", account},
        {"login", account},
        {"eliminaUtente", account},
        {"checkin", {{"newDay", 1}, {"udn", "u"}}},
        {"getNews",
         {{"news", {{"news", {{"Android", {{"date", 5}, {"minV", "1.0"}, {"EN", {"a", "b"}}}}}}}}}},
        {"getKing",
         {{"evento_corrente",
           {{"aspetto_personaggio", R"({"skin":2})"}, {"nome_personaggio", "k"}, {"montepremi", 50}}},
          {"stato_evento", 2},
          {"puo_riscuotere", 1}}},
        {"getCharts",
         {{"charts", {{"exp", {row, row}}, {"kills", {row}}, {"saves", {row}}, {"time", {row}}}}}},
        {"riscattaCodice", {{"tot", 5}}},
        {"getStatsScelte", {{"data", {{{"id_scelta", 1}, {"percentage", 40.5}}}}}},
        {"getProsismoEvento",
         {{"evento",
           {{"descrizione", "d"}, {"isAttivo", 1}, {"secondi_a_inizio", 9}, {"secondi_a_fine", 20}}}}},
        {"loadServerSettings", {{"settings", {{"mandaLogs", 0}, {"adsOn", false}}}}},
        {"getProgressi", {{"progressi", Json::parse(copy.toJson())}}},
    };
}

/// The short form runs a few rounds; MIREFALL_BAD_SERVER_ROUNDS asks for more.
TEST_F(ServerTest, SpoiledAnswersLeaveEveryCallAndTheProgressSound) {
    // atoi gives 0 for a text that is no number, and then no round is run.
    const char* asked = std::getenv("MIREFALL_BAD_SERVER_ROUNDS");
    const int rounds = asked ? std::atoi(asked) : 10;
    Spoiler spoiler(1);
    chiave() = "t";
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        gameProgress::progress() = {.kills = 9, .money = 500, .ts = 7};
        const Progress before = gameProgress::progress();
        std::map<std::string, std::string> sent;
        for (const std::string& api : allApis()) {
            // The copy is newer than the local counter 7 in about half of the rounds. Calls that
            // read no answer have no entry, so the lookup gives null and an empty object is
            // spoiled in its place.
            const Json answer = wellFormedAnswers(spoiler.pick(1) ? 8 : 7)[api];
            sent[api] = spoiler.spoil(answer.is_null() ? Json::object() : answer);
            server.answerWith(api, {sent[api], spoiler.pick(20) == 0 ? 500 : 200, spoiler.delay()});
        }
        lines.clear();
        Listener listener;
        listener.callAll();
        // Asks for the progress a second time, now in order to load it. Both requests get the same
        // spoiled body.
        gameProgress::caricaDalServer(true);
        awaitAnswers();

        EXPECT_THAT(listener.insane, testing::IsEmpty());
        for (const std::string& api : allApis()) {
            // At most one and not exactly one: a failed or spoiled answer may leave some calls
            // silent, and some have no callback at all.
            EXPECT_LE(listener.heard[api], 1) << api;
            const auto isAbout = [&](const std::string& line) {
                return line.starts_with("Bad answer to " + api + ":");
            };
            // The copy of the progress is asked for twice.
            EXPECT_LE(std::ranges::count_if(lines, isAbout), api == "getProgressi" ? 2 : 1)
                << api << '\n'
                << sent[api].substr(0, 500);
        }
        // The copy is taken only when it is newer and holds the levels.
        const Progress& after = gameProgress::progress();
        // No change means that the copy was refused or never arrived, and there is nothing more to
        // check in this round.
        if (after.toJson() == before.toJson()) continue;
        EXPECT_EQ(after.ts, 8) << sent["getProgressi"].substr(0, 500);
        const Json copy = json::at(json::parse(sent["getProgressi"]), "progressi");
        // The copy may be sent as an object or, after spoiling, as a text with JSON in it. Both
        // are brought to text before its keys are checked.
        EXPECT_THAT(Progress::missingKeys(copy.is_string() ? copy.get<std::string>() : copy.dump()),
                    testing::Not(testing::Contains("lvls")))
            << sent["getProgressi"].substr(0, 500);
    }
}

/// A whole saved progress with 1 coin and no kills, changed by a JSON merge patch: null takes a key away.
std::string copyWith(std::string_view patch) {
    Json copy = Json::parse(Progress{.money = 1}.toJson());
    copy.merge_patch(Json::parse(patch));
    return copy.dump();
}

TEST_F(ServerTest, TheSaveCounterDecidesWhichCopyWins) {
    // Turns a text into a JSON string with its quotes and escapes, for rows where the copy is sent
    // as text and not as an object.
    const auto quoted = [](std::string_view text) { return Json(text).dump(); };
    const struct {
        std::string copy;
        // checksCounter is handed to caricaDalServer. When true, the copy must have a higher ts
        // than the local 7: 7 is refused and 8 is taken. When false, an older copy with ts 3 or 0
        // wins as well, but one without ts is refused all the same.
        bool checksCounter, isTaken;
    } cases[]{
        {copyWith(R"({"ts":7})"), true, false},
        {copyWith(R"({"ts":8})"), true, true},
        {quoted(puppatore::puppa(copyWith(R"({"ts":8})"))), true, true},
        {quoted(copyWith(R"({"ts":3})")), false, true},
        {copyWith(R"({"ts":0})"), false, true},
        {copyWith(R"({"ts":null})"), false, false},
        {R"("#garbled")", false, false},
        {"null", false, false},
        {copyWith(R"({"ts":"9","money":"1"})"), true, true},
        // A copy without levels, or with values of the wrong kind, is damaged; other missing keys take
        // their defaults, as in a copy written before they existed.
        {copyWith(R"({"ts":8,"lvls":null})"), false, false},
        {copyWith(R"({"ts":8,"kills":null})"), false, true},
        {copyWith(R"({"ts":8,"lvls":"all"})"), false, false},
        {copyWith(R"({"ts":8,"money":"NaN"})"), false, false},
        {copyWith(R"({"ts":8,"armi":[1]})"), false, false},
        {R"({"ts":8,"money":1})", false, false},
    };
    chiave() = "t";
    for (const auto& [copy, checksCounter, isTaken] : cases) {
        // Set again for each row, since a copy taken in the row before has replaced it.
        gameProgress::progress() = {.kills = 9, .money = 500, .ts = 7};
        int changes = 0;
        gameProgress::onDataChanged() = [&] { ++changes; };
        server.answerWith({R"({"progressi":)" + copy + "}"});
        gameProgress::caricaDalServer(checksCounter);
        awaitAnswers();
        EXPECT_EQ(gameProgress::progress().money, isTaken ? 1 : 500) << copy;
        EXPECT_EQ(gameProgress::progress().kills, isTaken ? 0 : 9) << copy;
        // The listener is told once in either case, also when the copy was refused and nothing
        // changed.
        EXPECT_EQ(changes, 1) << copy;
    }
}

TEST_F(ServerTest, ASaveUploadsExactlyWhatItWrote) {
    chiave() = "t";
    gameProgress::save(true);
    gameProgress::save();
    awaitAnswers();
    const auto requests = server.takeRequests();
    ASSERT_EQ(requests.size(), 1u);
    // dati is a text and is compared as such with the stored document, so the upload must match it
    // to the letter. Two saves lead to a single request, and its ts of 2 counts both.
    EXPECT_EQ(Json::parse(requests[0].body)["dati"], document("gameProgress.txt"));
    EXPECT_EQ(Json::parse(requests[0].body)["ts"], 2);
}

TEST_F(ServerTest, OnlyTheFirstErrorIsReportedAndOnlyWhenTheServerAsks) {
    EXPECT_FALSE(errorHandler("unasked", ""));
    // With the switch off, the error is not even queued for sending.
    EXPECT_EQ(network::pending(), 0);

    // A fresh start, so that the error above cannot count as the first one for the part that
    // follows.
    restart();
    gameProgress::serverSettings().mandaLogs = true;
    gameProgress::progress() = {.sopScn = 3, .sopLvl = 7};
    util::state().isSopravvivenza = true;
    // The hook must be in place before the print, or the printed line would be missing from the
    // report.
    util::installPrintHook();
    print("a\tb");
    // The folder of the running program, read from /proc and so on Linux only. The message below
    // holds a full path inside it, and the report has to show just resources/x.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    EXPECT_TRUE(errorHandler("no " + (folder / "resources/x").string(), "in a timer"));
    // The second error is also answered with true, yet the single request checked below belongs to
    // the first.
    EXPECT_TRUE(errorHandler("second", ""));
    awaitAnswers();

    const auto requests = server.takeRequests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string report = Json::parse(requests[0].body)["log"];
    EXPECT_THAT(report, testing::StartsWith(gameProgress::progress().toJson() + "\n\n--------\n\n2024-06-"));
    // The tab inside the printed text appears as four spaces. The level 3/7 comes from sopScn and
    // sopLvl, the pair set above together with the isSopravvivenza state.
    EXPECT_THAT(report, HasSubstr("\ta    b\n\n\nLiv:(sopravvivenza) 3/7\n\nRAM: "));
    EXPECT_THAT(report, testing::EndsWith("\n\nno resources/x\nin a timer"));
    EXPECT_THAT(util::getLogs(), testing::Not(HasSubstr("richiesta")));
}

}  // namespace
}  // namespace mirefall
