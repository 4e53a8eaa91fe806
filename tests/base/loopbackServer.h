// A real web server on this machine that records what it is asked and answers as it is told.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mirefall {

class LoopbackServer {
public:
    struct Request {
        std::string method, path, body;
        std::map<std::string, std::string> headers;
    };
    struct Answer {
        std::string body = "{}";
        int status = 200;
        bool hangs = false;  ///< Says nothing for as long as the server lives.
    };

    LoopbackServer();
    ~LoopbackServer();

    /// The base address of the game's calls.
    std::string address() const;
    /// For every request from now on.
    void answerWith(Answer answer);
    /// Those that came since the last call.
    std::vector<Request> takeRequests();

private:
    struct Inner;
    std::unique_ptr<Inner> inner_;
};

/// Delivers answers, in real time, until no request is waiting.
void awaitAnswers();

}  // namespace mirefall
