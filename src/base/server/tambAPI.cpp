/*
 * Sends the game's requests to its server and hands the decoded answers to callbacks. A public
 * function describes its request as a Call, marks it with loggedIn when it needs the token, and
 * gives send a handler that pairs a decoder with the caller's callback. When the response comes,
 * receive reduces it to a JSON answer or null and runs that handler. The handler makers differ in
 * what a failure or a faulty value does, so choosing one sets the contract of the call. The log-in
 * token is the state that the calls share.
 */
#include "base/server/tambAPI.h"

#include <nlohmann/json.hpp>

#include "base/config/gameSettings.h"
#include "base/server/answers.h"
#include "platform/core/log.h"
#include "platform/core/runState.h"
#include "platform/system/network.h"

namespace mirefall::tambAPI {
namespace {

constexpr Millis kTimeout = 5s;
/// Far above any answer the game reads; decoding a longer one would stall the game for many frames.
constexpr std::size_t kMostAnswerBytes = 1 << 20;
constexpr int kHttpOk = 200, kHttpNotFound = 404;
/// Stands in the log for bodies, which hold passwords, tokens and what players wrote.
constexpr std::string_view kHiddenBody = "<dati>";

struct Session {
    std::string token;
};

// The api name is a view, and send keeps it until the response arrives, so it must outlive the
// request. The string literals used below do; a name built at run time would not.
struct Call {
    std::string_view api;
    std::string_view method;
    Json body;  ///< Null for none.
    bool needsLogin = false;
};

Call get(std::string_view api) {
    return {api, "GET"};
}

Call post(std::string_view api, Json body = nullptr) {
    return {api, "POST", std::move(body)};
}

Call loggedIn(Call call) {
    call.needsLogin = true;
    return call;
}

/// Gets null on any failure. A body that is not a JSON object reads as an answer without fields.
using Handler = Hook<void(const Json* answer, std::string_view api)>;

WebRequest requestFor(const Call& call) {
    WebRequest request{.method = std::string(call.method),
                       .headers = {{"Content-Type", "application/json"}, {"Cache-Control", "no-cache"}},
                       .timeout = kTimeout,
                       .maxAnswerBytes = kMostAnswerBytes};
    // A base ending in "/x" and one ending in "/x/" both give "/x/ping.php" for "ping". Without a
    // base the URL stays unset.
    if (const std::string base = gameSettings::address("server"); !base.empty())
        request.url = concat(base, base.ends_with('/') ? "" : "/", call.api, ".php");
    // The token goes along whenever there is one, also on calls that do not need a log-in.
    if (!chiave().empty()) request.headers.emplace_back("X-API-Key", chiave());
    if (!call.body.is_null()) request.body = json::dump(call.body);
    return request;
}

void receive(std::string_view api, const WebResponse& response, const Handler& handler) {
    const std::string_view shown = response.status == kHttpNotFound ? "api non trovata" : kHiddenBody;
    print("risposta arrivata\t", api, '\t', std::boolalpha, response.isError, '\t', response.status, '\t',
          shown);
    if (response.isError)
        print("Network error: ", shown, '\t', api, '\t', response.error);
    else
        print("RESPONSE: ", shown);
    // Only status 200 counts as an answer; another success status, such as 204, reaches the
    // handler as null too.
    if (response.isError || response.status != kHttpOk) return handler(nullptr, api);
    const Json answer = json::parse(response.body);
    if (!answer.is_object())
        print("Bad answer to ", api, ": it is not a JSON object, and counts as one without fields.");
    // The answer lives only until the handler returns, so a handler must copy what it wants to
    // keep.
    handler(&answer, api);
}

/// Decodes an answer, with one line in the log when some of its values are of the wrong kind.
template <class Decode>
auto decoded(std::string_view api, const Json& answer, Decode decode) {
    answers::Faults faults;
    auto result = decode(answer, faults);
    if (!faults.empty())
        print("Bad answer to ", api, ": ", faults.size(), " value(s) of the wrong kind, the first at \"",
              faults.front(), "\", are read as missing.");
    return result;
}

void send(const Call& call, Handler handler = {}) {
    print("richiesta\t", call.api, '\t', call.method, '\t', std::boolalpha, !call.needsLogin);
    // The call ends here without running its handler, so a screen that waits for the callback must
    // check the log-in first.
    if (call.needsLogin && chiave().empty()) return print("WARNING: no login, non salvo sul server!!");
    if (!call.body.is_null()) print("c'è il body");
    print("preparo richiesta\t", call.api, '\t', call.method, '\t', kHiddenBody);
    network::request(requestFor(call), [api = call.api, handler](const WebResponse& response) {
        receive(api, response, handler);
    });
    print("richiesta partita");
}

template <class T, class Decode>
Handler replying(Reply<T> reply, Decode decode) {
    return [=](const Json* answer, std::string_view api) {
        // A decoder may return a T or an optional T. A T gets wrapped, while an empty optional
        // stays empty, so a refused code reaches the caller as nothing.
        reply(answer ? std::optional<T>(decoded(api, *answer, decode)) : std::nullopt);
    };
}

/// As `replying`, but an answer with any value of the wrong kind counts as none: a screen that lists what
/// it gets shows that it could not load rather than a list with holes.
template <class T, class Decode>
Handler replyingWhole(Reply<T> reply, Decode decode) {
    return [=](const Json* answer, std::string_view api) {
        if (!answer) return reply(std::nullopt);
        answers::Faults faults;
        std::optional<T> result = decode(*answer, faults);
        // An empty result without faults passes here as well, as when there is no news; the caller
        // cannot tell it from a failure.
        if (faults.empty()) return reply(std::move(result));
        print("Bad answer to ", api, ": ", faults.size(), " value(s) of the wrong kind, the first at \"",
              faults.front(), "\".");
        reply(std::nullopt);
    };
}

template <class T>
Handler whenAnswered(Hook<void(const T&)> onAnswer, T (*decode)(const Json&, answers::Faults&)) {
    return [=](const Json* answer, std::string_view api) {
        // A failed request ends silently, so the caller keeps the values it had. Faulty values do
        // not stop the callback.
        if (answer) onAnswer(decoded(api, *answer, decode));
    };
}

Handler confirming(Done done) {
    // The body does not matter: a 200 with text that is not JSON still confirms.
    return [=](const Json* answer, std::string_view) { done(answer != nullptr); };
}

Json credentials(std::string_view username, std::string_view pass) {
    return {{"nickname", username}, {"password", pass}};
}

}  // namespace

// Gives the stored token itself, so assigning to it logs in or out for later calls. A request that
// was already built keeps the token it was given.
std::string& chiave() {
    return runState<Session>().token;
}

void isServerAvailable(Done done) {
    send(get("ping"), confirming(done));
}

void creaUtente(std::string_view username, std::string_view pass, Reply<AccountAnswer> reply) {
    send(post("creaUtente", credentials(username, pass)), replyingWhole(reply, answers::account));
}

// This does not store the token: it comes in the reply, and chiave() stays as it is until it is
// assigned.
void login(std::string_view username, std::string_view pass, Reply<AccountAnswer> reply) {
    send(post("login", credentials(username, pass)), replyingWhole(reply, answers::account));
}

void resetPassEmail(std::string_view username, std::string_view oggetto,
                    const std::vector<std::string>& testo) {
    send(post("resetPassEmail", {{"nickname", username}, {"oggetto", oggetto}, {"testo", testo}}));
}

void checkIn(std::string_view udn, Reply<CheckIn> reply) {
    send(post("checkin", {{"udn", udn}}), replying(reply, answers::checkIn));
}

void getNews(Reply<News> reply) {
    // Half a branch of news would clear the stored lowest version, so a faulty one counts as none.
    send(get("getNews"), replyingWhole(reply, answers::news));
}

void getKing(Reply<King> reply) {
    send(get("getKing"), replying(reply, answers::king));
}

void getCharts(Reply<Charts> reply) {
    send(get("getCharts"), replyingWhole(reply, answers::charts));
}

void riscattaCodice(std::string_view codice, Reply<int> reply) {
    // A "tot" of 50 replies 50. A "tot" of false replies nothing and logs no fault, and a failed
    // request replies nothing too.
    send(post("riscattaCodice", {{"codice", codice}}), replying(reply, answers::coinsGranted));
}

void postStatsScelta(int id_scelta) {
    send(post("postStatsScelta", {{"id_scelta", id_scelta}}));
}

void postConsiglio(std::string_view consiglio) {
    send(post("postConsiglio", {{"consiglio", consiglio}}));
}

void postStat(std::string_view statistic) {
    send(post("postStat", {{"chiave", statistic}}));
}

void postErrorLog(std::string_view log) {
    send(post("postErrorLog", {{"log", log}}));
}

void getStatsScelta(int id_categoria, Hook<void(const std::vector<ChoiceShare>&)> onAnswer) {
    send(post("getStatsScelte", {{"id_categoria", id_categoria}}),
         whenAnswered(onAnswer, answers::choiceShares));
}

void getProsismoEvento(Hook<void(const std::optional<Evento>&)> onAnswer) {
    send(get("getProsismoEvento"), [onAnswer](const Json* answer, std::string_view api) {
        if (!answer) return;
        // The list must start empty, because answers::evento drops the event when it finds any
        // entry in it. The callback then still runs, with nothing.
        answers::Faults faults;
        const std::optional<Evento> record = answers::evento(*answer, faults);
        if (!faults.empty())
            print("Bad answer to ", api, ": the event's \"", faults.front(),
                  "\" is missing, unknown or of the wrong kind, so no event is announced.");
        onAnswer(record);
    });
}

void loadServerSettings(Hook<void(const ServerSettings&)> onAnswer) {
    send(get("loadServerSettings"), whenAnswered(onAnswer, answers::serverSettings));
}

void eliminaUtente(Reply<AccountAnswer> reply) {
    send(loggedIn(post("eliminaUtente")), replyingWhole(reply, answers::account));
}

void getProgressi(Hook<void(const std::optional<std::string>&)> onAnswer, Action onNoAnswer) {
    send(loggedIn(get("getProgressi")), [onAnswer, onNoAnswer](const Json* answer, std::string_view api) {
        // Failure and an account without a copy must stay apart: the first runs onNoAnswer, the
        // second runs onAnswer with nothing. A copy of the wrong kind also counts as none, with a
        // line in the log.
        if (!answer) return onNoAnswer();
        print("risposta getProgressi dal server:");
        onAnswer(decoded(api, *answer, answers::progressCopy));
    });
}

void postProgressi(std::string_view dati, const Look& personaggio, std::int64_t ts) {
    // Parsing the look's text first makes it a nested object in the body; passed as it is, it
    // would be sent as one quoted text, as dati is.
    const Json look = json::parse(personaggio.toJson());
    send(loggedIn(post("postProgressi", {{"dati", dati}, {"personaggio", look}, {"ts", ts}})));
}

void postProgressiEvento(const EventResult& result, Done done) {
    const Json body{{"personaggio", json::parse(result.personaggio.toJson())},
                    {"nick", result.nick},
                    {"country", result.country},
                    {"monete_raccolte", result.monete_raccolte}};
    // Confirms any 200, so true means that the server answered, not that the body was checked.
    send(loggedIn(post("postProgressiEvento", body)), confirming(done));
}

void postRiscuotiKing(Done done) {
    send(loggedIn(post("postRiscuotiKing")), confirming(done));
}

}  // namespace mirefall::tambAPI
