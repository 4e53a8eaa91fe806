/*
 * Runs a web server on a thread of its own, which records each request and answers it with what
 * was last set for its call. The handlers share the settings and the record with the test's thread
 * under one mutex, but wait without it, on two atomic flags: one for release and one for closing.
 * The constructor returns once the server is running, and the destructor wakes every waiting
 * handler before it stops the server.
 */
#include "loopback/loopbackServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include "platform/system/network.h"

namespace mirefall {
namespace {
constexpr int kBacklog = 64;
}

struct LoopbackServer::Inner {
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::atomic<bool> isClosing = false;
    std::atomic<bool> isReleased = false;
    std::atomic<int> open = 0;
    std::mutex mutex;
    Answer answer;
    std::map<std::string, Answer> answers;  ///< By API name.
    std::vector<Request> requests;

    /// "/mfl/getKing.php" gives "getKing".
    static std::string apiOf(const std::string& path) {
        // For "/mfl/getKing.php" from is 5 and to is 12, which leaves 7 letters. Without ".php"
        // the rest of the path is taken, and without a slash from wraps round to 0.
        const std::size_t from = path.rfind('/') + 1, to = path.rfind(".php");
        return path.substr(from, to == std::string::npos || to < from ? std::string::npos : to - from);
    }

    void serve(const httplib::Request& request, httplib::Response& response) {
        // Counted before the lock, so that a request shows up in open() as soon as its handler
        // starts.
        ++open;
        std::unique_lock lock(mutex);
        const std::string api = apiOf(request.path);
        requests.push_back({.method = request.method,
                            .path = request.path,
                            .body = request.body,
                            .api = api,
                            .headers = {request.headers.begin(), request.headers.end()}});
        const auto special = answers.find(api);
        // A copy, since answerWith may replace the original while this request waits.
        const Answer given = special == answers.end() ? answer : special->second;
        // Holding the mutex through the waits would block answerWith, takeRequests and every other
        // request.
        lock.unlock();
        // wait(false) returns once the flag is true, and at once if it already is.
        if (given.hangs) isClosing.wait(false);
        if (given.isHeld) isReleased.wait(false);
        if (given.delay > Millis()) std::this_thread::sleep_for(given.delay);
        response.status = given.status;
        response.set_header("Connection", "close");
        response.set_content(given.body, "application/json");
        --open;
    }
};

LoopbackServer::LoopbackServer() : inner_(std::make_unique<Inner>()) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        inner_->serve(request, response);
    };
    int socket = -1;
    // A callback of one's own replaces the library's options, so they are set by hand here. It
    // runs while binding, which is when `socket` gets its value for the listen call below.
    inner_->server.set_socket_options([&socket](int created) {
        socket = created;
        httplib::default_socket_options(created);
    });
    // One request to a connection, so a finished call does not keep a worker waiting for the next.
    inner_->server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    inner_->port = inner_->server.bind_to_any_port("127.0.0.1");
    if (inner_->port < 0) throw std::runtime_error("no loopback port is free");
    // The library's backlog of 5 drops a burst of the game's calls, which then wait a second to try again.
    ::listen(socket, kBacklog);
    inner_->thread = std::thread([this] { inner_->server.listen_after_bind(); });
    while (!inner_->server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
    // Both flags must be raised before the join, since the server's thread waits for its handlers
    // and one still waiting would hold it for ever. A plain delay is slept out.
    inner_->isClosing = true;
    inner_->isClosing.notify_all();
    inner_->isReleased = true;
    inner_->isReleased.notify_all();
    inner_->server.stop();
    inner_->thread.join();
}

std::string LoopbackServer::address() const {
    return "http://127.0.0.1:" + std::to_string(inner_->port) + "/mfl/";
}

void LoopbackServer::answerWith(Answer answer) {
    const std::lock_guard lock(inner_->mutex);
    // Applies to all calls, whichever answer is being set, because they share the one flag.
    inner_->isReleased = false;
    inner_->answer = std::move(answer);
}

void LoopbackServer::answerWith(const std::string& api, Answer answer) {
    const std::lock_guard lock(inner_->mutex);
    inner_->isReleased = false;
    inner_->answers[api] = std::move(answer);
}

void LoopbackServer::release() {
    inner_->isReleased = true;
    inner_->isReleased.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::takeRequests() {
    const std::lock_guard lock(inner_->mutex);
    // Hands over the list and leaves an empty one in a single step under the lock, so no request
    // is lost or given twice.
    return std::exchange(inner_->requests, {});
}

int LoopbackServer::open() const {
    return inner_->open;
}

void awaitAnswers() {
    // Release held answers before calling this, or the loop may have nothing to end it.
    while (network::pending() > 0) {
        network::poll();
        std::this_thread::sleep_for(1ms);
    }
}

}  // namespace mirefall
