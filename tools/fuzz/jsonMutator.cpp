/*
 * Changes one to three random places of a parsed JSON document and writes it out again. For each
 * change a new Mutation walks the whole document, gathering pointers to its values, the keys and
 * the texts, and then alters one value with material drawn from those pools. The seed drives all
 * the choices, so the same text and seed give the same result.
 */
#include "fuzz/jsonMutator.h"

#include <nlohmann/json.hpp>
#include <random>

#include "base/util/helpers.h"
#include "base/util/json.h"

namespace mirefall::fuzz {
namespace {

/// Texts in levels join keys, methods and arguments with these.
constexpr std::string_view kJoins = ".,#=>";

class Mutation {
public:
    Mutation(Json& document, unsigned seed) : random_(seed) { collect(document); }

    // The root is collected too, so there is a value to draw even in a document that is a bare
    // number, and the whole document may be replaced.
    void apply() {
        Json& value = *values_[draw(values_.size())];
        switch (draw(4)) {
            case 0: return replace(value);
            case 1: return reshape(value);
            case 2: return copyElsewhere(value);
            default: return value.is_structured() ? reshape(value) : replace(value);
        }
    }

private:
    // The count must be at least 1, since 0 - 1 wraps round to the largest size; callers check for
    // empty lists first.
    std::size_t draw(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
    }

    void collect(Json& value) {
        values_.push_back(&value);
        if (value.is_string()) addPieces(value.get<std::string>());
        if (value.is_object())
            for (auto& [key, member] : value.items()) {
                keys_.push_back(key);
                collect(member);
            }
        if (value.is_array())
            for (Json& element : value) collect(element);
    }

    void addPieces(const std::string& text) {
        texts_.push_back(text);
        std::string piece;
        // The added comma ends the last piece. From "a.b#c" the pool gets the whole text, then
        // "a", "b" and "c"; joins in a row add no empty pieces.
        for (const char c : text + ',') {
            if (kJoins.find(c) == kJoins.npos) {
                piece += c;
            } else if (!piece.empty()) {
                texts_.push_back(std::exchange(piece, ""));
            }
        }
    }

    std::string someText() {
        if (texts_.empty()) return "x";
        const std::string& first = texts_[draw(texts_.size())];
        if (draw(2) == 0) return first;
        return first + kJoins[draw(kJoins.size())] + texts_[draw(texts_.size())];
    }

    Json someNumber(const Json& value) {
        const double now = json::number(value).value_or(1);
        const double choices[] = {0,       -1,   1,   2,    now + 1, now - 1, now * 2,
                                  now / 2, -now, 1e6, -1e6, 1e9,     1e300};
        const double chosen = choices[draw(std::size(choices))];
        // The clamp keeps the cast within the range of long long: 1e300 becomes 10^15 as an
        // integer, but stays 1e300 when drawn as a floating-point number.
        return draw(2) == 0 ? Json(static_cast<long long>(std::clamp(chosen, -1e15, 1e15))) : Json(chosen);
    }

    void replace(Json& value) {
        switch (draw(5)) {
            case 0: value = someNumber(value); break;
            case 1: value = someText(); break;
            case 2: value = value.is_boolean() ? Json(!value.get<bool>()) : Json(draw(2) == 0); break;
            case 3: value = nullptr; break;
            default: value = draw(2) == 0 ? Json::array() : Json::object(); break;
        }
    }

    void reshape(Json& value) {
        if (value.is_object()) {
            if (!value.empty() && draw(3) == 0)
                return void(value.erase(std::next(value.begin(), draw(value.size())).key()));
            const std::string key = keys_.empty() ? "x" : keys_[draw(keys_.size())];
            // The conditional makes a copy before the member is added, so an object can receive a
            // copy of itself or of what contains it.
            value[key] = draw(2) == 0 ? Json(someText()) : *values_[draw(values_.size())];
        } else if (value.is_array()) {
            if (!value.empty() && draw(3) == 0) return void(value.erase(draw(value.size())));
            value.push_back(value.empty() ? Json(someText()) : value[draw(value.size())]);
        } else {
            replace(value);
        }
    }

    /// Copies the value over another, which may be its own member.
    void copyElsewhere(const Json& value) {
        // Taken first, because the target may be a container of this value, which the assignment
        // then destroys.
        const Json copy = value;
        *values_[draw(values_.size())] = copy;
    }

    std::mt19937 random_;
    std::vector<Json*> values_;
    std::vector<std::string> keys_, texts_;
};

}  // namespace

std::optional<std::string> mutateJson(std::string_view text, unsigned seed) {
    Json document = json::parse(text);
    if (document.is_null()) return std::nullopt;
    // A copy may land inside what it copied, so the pointers are taken again for each mutation.
    std::mt19937 random(seed);
    const int count = 1 + static_cast<int>(random() % 3);
    for (int i = 0; i < count; ++i) Mutation(document, random()).apply();
    return json::dump(document);
}

}  // namespace mirefall::fuzz
