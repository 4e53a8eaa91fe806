// Web requests. Certificates are verified, and plain http reaches loopback addresses only.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/hook.h"
#include "platform/core/types.h"

namespace mirefall {

struct WebRequest {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    Millis timeout = 30s;
    std::size_t maxAnswerBytes = 16 << 20;  ///< A longer answer is cut off and fails.
};

struct WebResponse {
    bool isError = false;  ///< No answer came; `error` says why.
    int status = 0;
    std::string body;
    std::string error;
};

namespace network {
/// The answer comes at the start of a later frame, never from inside this call.
void request(WebRequest request, Hook<void(const WebResponse&)> onAnswer);
/// Requests still waiting for their answer.
int pending();
/// The run calls this once a frame.
void poll();
}  // namespace network

}  // namespace mirefall
