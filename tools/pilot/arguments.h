// The words of a command, read from left to right. What is missing or malformed throws `PilotFailure`.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/types.h"

namespace mirefall {

class Arguments {
public:
    explicit Arguments(std::string_view text);

    std::string word();
    double number();
    /// A whole number, 0 or more.
    int count();
    Vec2 point();
    /// All that is left, which must be something.
    std::string rest();

    bool isEmpty() const { return text_.empty(); }
    /// Fails when something is left.
    void end() const;

private:
    std::string_view text_;
};

}  // namespace mirefall
