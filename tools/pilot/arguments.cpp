/*
 * Splits a command's text into typed arguments by cutting words off the front of one view. Each
 * reader builds on `word()`, except `rest()`, which takes the remainder whole. `text_` stays
 * trimmed at both ends, so empty means nothing is left. The view owns nothing: the caller's text
 * must outlive the object.
 */
#include "pilot/arguments.h"

#include <limits>

#include "base/util/helpers.h"
#include "pilot/pilot.h"
#include "platform/core/log.h"

namespace mirefall {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

Arguments::Arguments(std::string_view text) : text_(trimmed(text)) {}

std::string Arguments::word() {
    if (isEmpty()) throw PilotFailure("an argument is missing");
    const std::string_view first = text_.substr(0, text_.find_first_of(kBlanks));
    text_ = trimmed(text_.substr(first.size()));
    return std::string(first);
}

double Arguments::number() {
    const std::string text = word();
    const auto value = util::toNumber(text);
    if (!value) throw PilotFailure(concat("\"", text, "\" is not a number"));
    return *value;
}

int Arguments::count() {
    const double value = number();
    // A NaN fails the last test, since it never equals its own floor; infinity fails the range
    // test.
    if (value < 0 || value > std::numeric_limits<int>::max() || value != std::floor(value))
        throw PilotFailure(concat(value, " is not a whole number of 0 or more"));
    return static_cast<int>(value);
}

Vec2 Arguments::point() {
    // Braces evaluate left to right, so x is read before y.
    return {number(), number()};
}

std::string Arguments::rest() {
    if (isEmpty()) throw PilotFailure("an argument is missing");
    return std::string(std::exchange(text_, {}));
}

void Arguments::end() const {
    if (!isEmpty()) throw PilotFailure(concat("\"", text_, "\" is one argument too many"));
}

}  // namespace mirefall
