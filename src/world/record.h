// One entry of a level file, or the whole file. It is read while building; per-frame code reads members.
#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/types.h"

namespace mirefall {

/// Level data that cannot be built; `what()` names the level and the key.
struct LevelError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A shared, writable JSON object: copies of the handle see each other's changes.
///
/// A getter with a fallback, or one that gives an optional, treats a value of the wrong type as absent and
/// logs it. A getter without one throws `LevelError`.
class Record {
public:
    /// What `set` and the constructor take.
    class Field;

    /// A new, empty record.
    Record();
    /// `Record{{"tipo", "arredo"}, {"x", 10}, {"inerme", true}}`
    Record(std::initializer_list<std::pair<std::string_view, Field>> fields);
    /// Throws `LevelError` unless `json` is an object. `source` names the file in messages.
    static Record parse(std::string_view json, std::string source);

    /// Present and neither false nor null, so 0 is on. This is also the test for "has the key".
    bool flag(std::string_view key) const;
    bool isNumber(std::string_view key) const;
    bool isText(std::string_view key) const;
    bool isRecord(std::string_view key) const;
    /// A list of records; an empty list counts as one.
    bool isList(std::string_view key) const;

    double number(std::string_view key) const;
    double number(std::string_view key, double fallback) const;
    std::optional<double> maybeNumber(std::string_view key) const;
    int integer(std::string_view key) const;
    int integer(std::string_view key, int fallback) const;
    std::optional<int> maybeInteger(std::string_view key) const;
    /// A number reads as its digits.
    std::string text(std::string_view key) const;
    std::string text(std::string_view key, std::string_view fallback) const;
    std::optional<std::string> maybeText(std::string_view key) const;
    std::optional<Color> color(std::string_view key = "color") const;

    /// `x` and `y` as written: an offset from the screen centre.
    Vec2 offset() const;
    /// The same as a place in the world.
    Vec2 position() const;

    Record record(std::string_view key) const;
    std::optional<Record> maybeRecord(std::string_view key) const;
    /// The list of records itself, to be walked by index or changed in place; made empty when absent.
    std::vector<Record>& list(std::string_view key) const;
    /// Empty when absent.
    std::vector<double> numbers(std::string_view key) const;
    std::vector<std::vector<double>> matrix(std::string_view key) const;
    std::vector<std::string> texts(std::string_view key) const;
    std::vector<std::string> keys() const;

    void set(std::string_view key, Field value) const;
    /// Sets it only when it is absent.
    void setDefault(std::string_view key, Field value) const;
    void erase(std::string_view key) const;
    /// Takes `key` from `other`, or erases it when `other` lacks it.
    void copyKey(const Record& other, std::string_view key) const;

    /// A new record that shares this one's sub-records.
    Record copy() const;
    Record deepCopy() const;
    const std::string& source() const;
    /// The same record, not an equal one.
    bool operator==(const Record& other) const { return data_ == other.data_; }

private:
    struct Data;
    std::shared_ptr<Data> data_;
};

class Record::Field {
public:
    Field(bool value) : value_(value) {}
    Field(int value) : value_(static_cast<double>(value)) {}
    Field(double value) : value_(value) {}
    Field(const char* value) : value_(std::string(value)) {}
    Field(std::string_view value) : value_(std::string(value)) {}
    Field(std::string value) : value_(std::move(value)) {}
    Field(Color value) : value_(std::vector<double>{value.r, value.g, value.b, value.a}) {}
    Field(Record value) : value_(std::move(value)) {}
    Field(std::vector<Record> value) : value_(std::move(value)) {}
    Field(std::vector<double> value) : value_(std::move(value)) {}
    Field(std::vector<std::string> value) : value_(std::move(value)) {}
    Field(std::vector<std::vector<double>> value) : value_(std::move(value)) {}

private:
    friend class Record;
    std::variant<bool, double, std::string, Record, std::vector<Record>, std::vector<double>,
                 std::vector<std::string>, std::vector<std::vector<double>>>
        value_;
};

}  // namespace mirefall
