// What the pilot's own game server answers, with --loopback.
#include <nlohmann/json.hpp>

#include "base/base.h"
#include "loopback/loopbackServer.h"
#include "pilot/commands/commands.h"

namespace mirefall {
namespace {

/// `answer API JSON`: every later call of that API gets that body; `answer API none` fails them again.
void answer(Pilot& pilot, Arguments& arguments) {
    LoopbackServer* server = pilot.loopback();
    if (!server) throw PilotFailure("answer needs the pilot's own server: start it with --loopback");
    const std::string api = arguments.word();
    const std::string body = arguments.rest();
    constexpr int kNotFound = 404;
    if (body == "none") return server->answerWith(api, {.body = "{}", .status = kNotFound});
    if (nlohmann::json::parse(body, nullptr, false).is_discarded())
        throw PilotFailure(concat("the answer to ", api, " is no JSON: ", body));
    server->answerWith(api, {.body = body});
}

/// `sent API JSON`: fails unless, since the last `sent`, the game sent that API a body that holds those
/// values, as in `sent postProgressiEvento {"monete_raccolte": 5}`; `sent API` asks only that it was called.
void sent(Pilot& pilot, Arguments& arguments) {
    LoopbackServer* server = pilot.loopback();
    if (!server) throw PilotFailure("sent needs the pilot's own server: start it with --loopback");
    const std::string api = arguments.word();
    const std::string wanted = arguments.isEmpty() ? std::string() : arguments.rest();
    const nlohmann::json values =
        wanted.empty() ? nlohmann::json::object() : nlohmann::json::parse(wanted, nullptr, false);
    if (!values.is_object()) throw PilotFailure(concat("sent takes an object of values: ", wanted));
    // What the game has sent so far has arrived.
    awaitAnswers();
    int calls = 0;
    for (const LoopbackServer::Request& request : server->takeRequests()) {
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
    return {{"answer", answer}, {"sent", sent}};
}

}  // namespace mirefall
