// What the pilot's own game server answers, with --loopback, and what the game asked it.
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "base/base.h"
#include "loopback/loopbackServer.h"
#include "pilot/commands/commands.h"
#include "platform/system/network.h"

namespace mirefall {
namespace {

/// Real time, since the answers come over a socket and not in frames.
constexpr auto kLongestWait = std::chrono::seconds(10);

LoopbackServer& server(Pilot& pilot, std::string_view command) {
    if (!pilot.loopback())
        throw PilotFailure(concat(command, " needs the pilot's own server: start it with --loopback"));
    return *pilot.loopback();
}

/// `answer API JSON`: every later call of that API gets that body; `answer API none` fails them again.
void answer(Pilot& pilot, Arguments& arguments) {
    LoopbackServer& loopback = server(pilot, "answer");
    const std::string api = arguments.word();
    const std::string body = arguments.rest();
    constexpr int kNotFound = 404;
    if (body == "none") return loopback.answerWith(api, {.body = "{}", .status = kNotFound});
    if (nlohmann::json::parse(body, nullptr, false).is_discarded())
        throw PilotFailure(concat("the answer to ", api, " is no JSON: ", body));
    loopback.answerWith(api, {.body = body});
}

/// `answer-as API STATUS BODY`: as a server gone wrong may answer, with any status and a body that need not
/// be JSON.
void answerAs(Pilot& pilot, Arguments& arguments) {
    LoopbackServer& loopback = server(pilot, "answer-as");
    const std::string api = arguments.word();
    const int status = arguments.count();
    loopback.answerWith(api, {.body = arguments.rest(), .status = status});
}

/// Runs frames until every request has had its answer, also those that an answer asked for in turn.
void answers(Pilot& pilot, Arguments&) {
    server(pilot, "answers");
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (network::pending() > 0) {
        if (std::chrono::steady_clock::now() > deadline)
            throw PilotFailure(concat("the server has not answered ", network::pending(), " request(s)"));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        pilot.step();
    }
}

/// `asked API [TEXT]`: takes the oldest request of that call that no command has taken yet; its body or one
/// of its headers holds TEXT.
void asked(Pilot& pilot, Arguments& arguments) {
    server(pilot, "asked");
    const std::string api = arguments.word(), text = arguments.isEmpty() ? "" : arguments.rest();
    auto& requests = pilot.requests();
    const auto found = std::ranges::find(requests, api, &LoopbackServer::Request::api);
    if (found == requests.end()) throw PilotFailure(concat("the game did not ask for ", api));
    const LoopbackServer::Request request = std::move(*found);
    requests.erase(found);
    const auto holds = [&text](const std::string& part) { return part.find(text) != std::string::npos; };
    if (!holds(request.body) &&
        std::ranges::none_of(request.headers, holds, [](const auto& header) { return header.second; }))
        throw PilotFailure(concat("the request for ", api, " does not hold ", text));
}

/// `not-asked API`: no request of that call waits to be taken.
void notAsked(Pilot& pilot, Arguments& arguments) {
    server(pilot, "not-asked");
    const std::string api = arguments.word();
    if (std::ranges::any_of(pilot.requests(), [&](const auto& request) { return request.api == api; }))
        throw PilotFailure(concat("the game asked for ", api));
}

/// `sent API JSON`: fails unless, since the last `sent`, the game sent that API a body that holds those
/// values, as in `sent postProgressiEvento {"monete_raccolte": 5}`; `sent API` asks only that it was called.
void sent(Pilot& pilot, Arguments& arguments) {
    server(pilot, "sent");
    const std::string api = arguments.word();
    const std::string wanted = arguments.isEmpty() ? std::string() : arguments.rest();
    const nlohmann::json values =
        wanted.empty() ? nlohmann::json::object() : nlohmann::json::parse(wanted, nullptr, false);
    if (!values.is_object()) throw PilotFailure(concat("sent takes an object of values: ", wanted));
    // What the game has sent so far has arrived.
    awaitAnswers();
    int calls = 0;
    for (const LoopbackServer::Request& request : std::exchange(pilot.requests(), {})) {
        if (!request.path.ends_with(concat('/', api, ".php"))) continue;
        ++calls;
        const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
        const auto holds = [&](const auto& entry) {
            return body.is_object() && body.contains(entry.key()) && body[entry.key()] == entry.value();
        };
        if (std::ranges::all_of(values.items(), holds)) return;
    }
    throw PilotFailure(calls == 0
                           ? concat("the game did not call ", api)
                           : concat("the game called ", api, ' ', calls, " time(s), never with ", wanted));
}

}  // namespace

CommandTable serverCommands() {
    return {{"answer", answer}, {"answer-as", answerAs}, {"answers", answers},
            {"asked", asked},   {"not-asked", notAsked}, {"sent", sent}};
}

}  // namespace mirefall
