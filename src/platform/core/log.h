// The log, and the two kinds of trouble that the game plays through but a test run fails on.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "platform/core/hook.h"

namespace mirefall {

/// The values written one after the other, as a stream writes them.
template <class... Values>
std::string concat(const Values&... values) {
    std::ostringstream text;
    text.precision(14);
    (text << ... << values);
    return text.str();
}

void printLine(std::string_view line);

template <class... Values>
void print(const Values&... values) {
    printLine(concat(values...));
}

/// Logs that a picture, sheet, animation, sound, effect or text does not exist.
void reportMissing(std::string_view kind, std::string_view name);

struct LogEvents {
    Signal<void(std::string_view line)> printed;
    Signal<void(std::string_view kind, std::string_view name)> missing;
    /// An exception left a callback or a coroutine. A listener answers true to swallow it; when none does,
    /// the run ends with a failure.
    Signal<bool(std::string_view error, std::string_view stack)> unhandledError;
};
LogEvents& logEvents();

}  // namespace mirefall
