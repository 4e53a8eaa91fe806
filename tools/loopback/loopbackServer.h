// A real web server on this machine that records what it is asked and answers as it is told: at once,
// slowly, never, or when the test lets it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/types.h"

namespace mirefall {

class LoopbackServer {
public:
    struct Request {
        std::string method, path, body;
        std::string api;  ///< The call's name, such as "getKing".
        std::map<std::string, std::string> headers;
    };
    struct Answer {
        std::string body = "{}";
        int status = 200;
        Millis delay{};       ///< Waits this long before answering.
        bool hangs = false;   ///< Says nothing for as long as the server lives.
        bool isHeld = false;  ///< Says nothing until `release`, or answers at once after it.
    };

    LoopbackServer();
    ~LoopbackServer();

    /// The base address of the game's calls.
    std::string address() const;
    /// For every request from now on. Each of these holds held answers again.
    void answerWith(Answer answer);
    /// For the requests of one call, by its API name such as "getKing", in place of the general answer.
    void answerWith(const std::string& api, Answer answer);
    /// Lets the held answers go, each with the answer that was set when it was asked.
    void release();
    /// Those that came since the last call.
    std::vector<Request> takeRequests();
    /// The requests that are being answered or held now.
    int open() const;

private:
    struct Inner;
    std::unique_ptr<Inner> inner_;
};

/// Delivers answers, in real time, until no request is waiting.
void awaitAnswers();

}  // namespace mirefall
