// The whole game under the pilot, talking to a real server on this machine, for the menu's online parts.
#pragma once

#include <gmock/gmock.h>

#include "base/base.h"
#include "menu/menu.h"
#include "pilot/pilot.h"
#include "platform/platform.h"
#include "platform/system/network.h"
#include "support/loopbackServer.h"

namespace mirefall {

class ServerMenuFixture : public testing::Test {
public:
    /// Every call the test does not answer otherwise finds nothing.
    ServerMenuFixture() {
        options.documents = documents.path();
        options.quiet = true;
        options.server = server.address();
        server.answerWith({"{}", 404});
    }
    /// Starts the game and runs it up to its first scene; the answers set so far are given.
    void start() {
        pilot.emplace(options, out);
        pilot->until("the first scene", [] { return scenes::current() != nullptr; });
        settle();
        server.takeRequests();
    }
    /// Runs the game until every answer has come and been dealt with, and then `after` frames more.
    void settle(int after = 30) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        do {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the answers are still awaited";
            pilot->step(1);
            std::this_thread::sleep_for(1ms);
        } while (network::pending() > 0);
        pilot->step(after);
    }
    static Menu& menu() { return *currentMenu(); }

    LoopbackServer server;
    TempFolder documents;
    PilotOptions options;
    std::ostringstream out;
    std::optional<Pilot> pilot;
};

}  // namespace mirefall
