// Keeps an exception that leaves a callback from unwinding the frame loop.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirefall {

/// Logs the exception being handled and hands it to `LogEvents::unhandledError`. `where` completes
/// "in ...", as "a timer" does.
void reportCurrentException(std::string_view where);
/// The message of the exception being handled.
std::string describeCurrentException();
/// The first error that no listener swallowed.
const std::optional<std::string>& fatalError();

template <class F>
void guarded(std::string_view where, F&& function) {
    try {
        function();
    } catch (...) {
        reportCurrentException(where);
    }
}

}  // namespace mirefall
