// What a widget shows: a text id, a list of ids, or a plain text. To show a number, pass `concat(n)`.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mirefall {

class Wording {
public:
    Wording() = default;
    Wording(int id) : value_(id) {}
    Wording(std::initializer_list<int> ids) : value_(std::vector<int>(ids)) {}
    Wording(std::vector<int> ids) : value_(std::move(ids)) {}
    Wording(std::string text) : value_(std::move(text)) {}
    Wording(std::string_view text) : value_(std::string(text)) {}
    Wording(const char* text) : value_(std::string(text)) {}
    Wording(double) = delete;

    /// In the current language. Each text of a list follows a line break.
    std::string str() const;
    bool operator==(const Wording&) const = default;

private:
    std::variant<std::string, int, std::vector<int>> value_;
};

}  // namespace mirefall
