// The log, and the two kinds of trouble that the game plays through but a test run fails on.
#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/core/hook.h"

namespace mirefall {

namespace detail {

template <class T, class... Kinds>
concept OneOf = (std::same_as<T, Kinds> || ...);

using CString = const char*;
using MutableCString = char*;

/// What a stream writes as it is: names and single characters.
template <class T>
concept Spelled =
    std::same_as<T, char> || OneOf<std::decay_t<T>, std::string, std::string_view, CString, MutableCString>;

/// The integers that a stream writes as numbers (not bool, nor the character types).
template <class T>
concept Counted =
    OneOf<T, short, unsigned short, int, unsigned, long, unsigned long, long long, unsigned long long>;

/// A name, a character or a whole number as a stream writes it. It points into itself: it stays in place.
class Spelling {
public:
    Spelling(std::string_view text) : text_(text) {}
    Spelling(char character) : digits_{character}, text_(digits_.data(), 1) {}
    template <Counted T>
    Spelling(T number) {
        const char* end = std::to_chars(digits_.data(), digits_.data() + digits_.size(), number).ptr;
        text_ = {digits_.data(), static_cast<std::size_t>(end - digits_.data())};
    }
    Spelling(const Spelling&) = delete;

    std::string_view text() const { return text_; }

private:
    std::array<char, 24> digits_{};
    std::string_view text_;
};

std::string join(std::initializer_list<std::string_view> pieces);

}  // namespace detail

/// The values written one after the other, as a stream writes them.
template <class... Values>
std::string concat(const Values&... values) {
    // Names and counts are joined on every frame (sound voices, sequences), so those skip the stream.
    if constexpr ((... && (detail::Spelled<Values> || detail::Counted<Values>))) {
        return detail::join({detail::Spelling(values).text()...});
    } else {
        std::ostringstream text;
        text.precision(14);
        (text << ... << values);
        return text.str();
    }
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
