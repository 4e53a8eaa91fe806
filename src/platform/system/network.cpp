/*
 * Runs web requests through curl's multi interface without blocking the frame. `request` wraps its
 * arguments in a `Transfer`, which joins `running_` if curl takes it, or goes straight to
 * `finished_` with an error if it is refused. `poll` lets curl do the work that is ready, moves
 * completed transfers to `finished_` and then calls their callbacks, so a refusal reaches the
 * caller in the same way as an answer. The one `Client` is a run state, and a transfer that is
 * still waiting when it goes gets no callback.
 */
#include "platform/system/network.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <deque>

#include "platform/core/log.h"
#include "platform/core/runState.h"

namespace mirefall::network {
namespace {

// Uses curl's own parser, so that the checks below read an address as curl does. An address that
// does not parse or lacks the part gives an empty string: "example.com" has no scheme and is
// therefore refused.
std::string partOf(const std::string& address, CURLUPart part) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(url.get(), part, &text, 0) != CURLUE_OK) return {};
    const std::unique_ptr<char, void (*)(void*)> owner(text, curl_free);
    return text;
}

bool isLoopback(const std::string& address) {
    const std::string host = partOf(address, CURLUPART_HOST);
    in_addr number{};
    if (inet_pton(AF_INET, host.c_str(), &number) == 1) return ntohl(number.s_addr) >> 24 == 127;
    // Curl leaves the brackets around an IPv6 host.
    return host == "localhost" || host == "[::1]";
}

/// Why the request may not be sent; empty when it may.
std::string_view refusalOf(const WebRequest& request) {
    if (request.url.empty()) return "no address";
    const std::string scheme = partOf(request.url, CURLUPART_SCHEME);
    if (scheme != "https" && !(scheme == "http" && isLoopback(request.url)))
        return "only https addresses are allowed, and http on this machine";
    // A line break would end the header early and turn the rest of its value into a header of its
    // own.
    for (const auto& [name, value] : request.headers)
        if ((name + value).find_first_of("\r\n") != std::string::npos) return "a header holds a line break";
    return {};
}

// One request with its callback, its answer and its curl handles. Curl holds pointers to this
// object and to the request's body, so it must stay at one address while the transfer runs; the
// containers below therefore hold it by `unique_ptr`.
struct Transfer {
    WebRequest request;
    Hook<void(const WebResponse&)> onAnswer;
    WebResponse response;
    CURL* handle = nullptr;
    curl_slist* headers = nullptr;
    bool isTooLong = false;

    ~Transfer() {
        // The handle goes before the header list that it refers to. Both are null in a transfer
        // refused before `prepare`, which curl accepts.
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    // Replaces the whole response, so a status and a partial body that had already come are
    // dropped.
    void fail(std::string_view why) { response = {.isError = true, .error = std::string(why)}; }

    // Curl passes an item size of 1, so `count` is the number of bytes. With a limit of 10 and 8
    // bytes held, 2 more are taken, but 3 more return 0, which makes curl stop with a write error;
    // `isTooLong` then tells `collectFinished` the real reason.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        std::string& body = self.response.body;
        self.isTooLong = body.size() + count > self.request.maxAnswerBytes;
        if (self.isTooLong) return 0;
        body.append(bytes, count);
        return count;
    }

    /// Certificates are verified and redirections are not followed: both are curl's defaults.
    void prepare() {
        handle = curl_easy_init();
        for (const auto& [name, value] : request.headers)
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
        // This limits the whole transfer, not just the connecting.
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        // Plain http must not leave the machine by way of a proxy.
        if (isLoopback(request.url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
        if (request.method == "GET") return;
        // This changes only the word in the request line; the body is sent because of the fields
        // set below.
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // The size is given because the body may hold zero bytes, at which curl would otherwise
        // stop.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        // Curl does not copy these bytes; they live in `request` until the transfer is destroyed.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    }
};

class Client {
public:
    ~Client() {
        // The easy handles must leave the multi handle before it is cleaned up. The transfers free
        // them afterwards, when the map is destroyed.
        for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_, handle);
        if (multi_) curl_multi_cleanup(multi_);
    }

    void start(std::unique_ptr<Transfer> transfer) {
        std::string_view refusal = refusalOf(transfer->request);
        if (refusal.empty()) {
            if (!multi_) multi_ = curl_multi_init();
            transfer->prepare();
            if (const CURLMcode code = curl_multi_add_handle(multi_, transfer->handle))
                refusal = curl_multi_strerror(code);
        }
        if (refusal.empty()) {
            // The key is read first, since the move empties `transfer`.
            CURL* handle = transfer->handle;
            running_.emplace(handle, std::move(transfer));
        } else {
            transfer->fail(refusal);
            finished_.push_back(std::move(transfer));
        }
    }

    void poll() {
        // With nothing running there may be no multi handle yet.
        if (!running_.empty()) collectFinished();
        // A request made by one of these callbacks waits for the next frame.
        for (std::size_t due = finished_.size(); due > 0; --due) {
            // Taken off the queue before the call, because the callback may add to the queue. If
            // it throws, only this transfer is lost and the others wait for the next poll.
            const std::unique_ptr<Transfer> transfer = std::move(finished_.front());
            finished_.pop_front();
            transfer->onAnswer(transfer->response);
        }
    }

    // Includes the answers that have come but whose callbacks have not run.
    int pending() const { return static_cast<int>(running_.size() + finished_.size()); }

private:
    void collectFinished() {
        int ignored = 0;
        curl_multi_perform(multi_, &ignored);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &ignored)) {
            if (message->msg != CURLMSG_DONE) continue;
            std::unique_ptr<Transfer> transfer = std::move(running_.extract(message->easy_handle).mapped());
            long status = 0;
            curl_easy_getinfo(transfer->handle, CURLINFO_RESPONSE_CODE, &status);
            // An HTTP error such as 404 is still an answer: `isError` stays false and the status
            // tells.
            transfer->response.status = static_cast<int>(status);
            // Tested first, because curl reports the cut as a write error, whose text would not
            // mention the length.
            if (transfer->isTooLong)
                transfer->fail(
                    concat("the answer is longer than ", transfer->request.maxAnswerBytes, " bytes"));
            else if (message->data.result != CURLE_OK)
                transfer->fail(curl_easy_strerror(message->data.result));
            // Removing the handle invalidates `message`, so its result is read above.
            curl_multi_remove_handle(multi_, transfer->handle);
            finished_.push_back(std::move(transfer));
        }
    }

    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
    std::deque<std::unique_ptr<Transfer>> finished_;
};

}  // namespace

void request(WebRequest request, Hook<void(const WebResponse&)> onAnswer) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->onAnswer = std::move(onAnswer);
    runState<Client>().start(std::move(transfer));
}

int pending() {
    return runState<Client>().pending();
}

void poll() {
    runState<Client>().poll();
}

}  // namespace mirefall::network
