// The variables of a drawing, and the arithmetic that may stand wherever a number does.
#pragma once

#include <cstdint>
#include <map>
#include <variant>

#include "core/source.h"

namespace content::picture {

using Value = std::variant<double, std::string>;

// The same numbers on every machine, which the standard distributions do not promise.
struct Random {
    uint64_t state = 0;
    double next();  // 0 <= result < 1
};

class Scope {
public:
    explicit Scope(Random& random) : random_(&random) {}
    static Scope inside(const Scope& parent);

    void set(const std::string& name, Value value) { values_[name] = std::move(value); }
    const Value* find(std::string_view name) const;

    double number(const std::string& expression, const Line& line) const;
    // A number where the word is arithmetic; otherwise a text, such as a colour with its shift worked out.
    Value value(const std::string& word, const Line& line) const;
    // The variable of that name, or else the word itself.
    std::string text(const std::string& word, const Line& line) const;
    // The word with each {expression} replaced by its value.
    std::string interpolate(const std::string& word, const Line& line) const;

    Random& random() const { return *random_; }

private:
    const Scope* parent_ = nullptr;
    Random* random_;
    std::map<std::string, Value, std::less<>> values_;
};

std::string toText(const Value& value);

}  // namespace content::picture
