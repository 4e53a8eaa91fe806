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

}  // namespace

CommandTable serverCommands() {
    return {{"answer", answer}};
}

}  // namespace mirefall
