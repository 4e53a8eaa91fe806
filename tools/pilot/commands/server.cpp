// The loopback server of `--loopback`: what it answers, waiting for its answers, and what the game asked it.
#include <chrono>
#include <thread>

#include "pilot/commands/commands.h"
#include "platform/core/log.h"
#include "platform/system/network.h"

namespace mirefall {
namespace {

/// Real time, since the answers come over a socket and not in frames.
constexpr auto kLongestWait = std::chrono::seconds(10);

LoopbackServer& server(Pilot& pilot) {
    if (!pilot.loopback())
        throw PilotFailure("there is no server of the pilot's own: start it with --loopback");
    return *pilot.loopback();
}

/// answer API STATUS BODY: from now on the server answers that call so; BODY need not be JSON.
void answer(Pilot& pilot, Arguments& arguments) {
    const std::string api = arguments.word();
    const int status = arguments.count();
    server(pilot).answerWith(api, {.body = arguments.rest(), .status = status});
}

/// Runs frames until every request has had its answer.
void answers(Pilot& pilot, Arguments&) {
    server(pilot);
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (network::pending() > 0) {
        if (std::chrono::steady_clock::now() > deadline)
            throw PilotFailure(concat("the server has not answered ", network::pending(), " request(s)"));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        pilot.step();
    }
}

/// asked API [TEXT]: takes the oldest request of that call that no command has taken yet; its body or one of
/// its headers holds TEXT.
void asked(Pilot& pilot, Arguments& arguments) {
    server(pilot);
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

/// not-asked API: no request of that call waits to be taken.
void notAsked(Pilot& pilot, Arguments& arguments) {
    server(pilot);
    const std::string api = arguments.word();
    if (std::ranges::any_of(pilot.requests(), [&](const auto& request) { return request.api == api; }))
        throw PilotFailure(concat("the game asked for ", api));
}

}  // namespace

CommandTable serverCommands() {
    return {{"answer", answer}, {"answers", answers}, {"asked", asked}, {"not-asked", notAsked}};
}

}  // namespace mirefall
