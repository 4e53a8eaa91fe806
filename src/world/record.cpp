/*
 * Reads level JSON into typed values and hands them out by key. parse builds a tree of records
 * through readObject and readValue, which call each other for nested objects and settle the type
 * of each value while reading. The getters look values up with find or findAs, and those that may
 * not come back empty end in require, which throws. Copied handles share one Data, so a change
 * through one shows in the others, until copy or deepCopy makes a separate one.
 */
#include "world/record.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "base/util/helpers.h"
#include "platform/core/log.h"
#include "platform/display/screen.h"

namespace mirefall {
namespace {

using Json = nlohmann::json;

// The root has depth 0 and each object inside another adds one, so depth 32 is still read and
// depth 33 throws.
constexpr int kMaxNesting = 32;
constexpr double kLargestInteger = 1e9;

bool isNumberList(const Json& item) {
    return item.is_array() && std::ranges::all_of(item, &Json::is_number);
}

template <class T, class Read>
std::vector<T> readEach(const Json& items, Read read) {
    std::vector<T> values;
    values.reserve(items.size());
    for (const Json& item : items) values.push_back(read(item));
    return values;
}

}  // namespace

struct Record::Data {
    using Value = decltype(Field::value_);

    std::map<std::string, Value, std::less<>> values;
    std::string source;

    /// Null when the key is absent or false.
    Value* find(std::string_view key) {
        // A stored false stays in the map but comes back as null, so the getters treat it like a
        // key that is not there.
        const auto found = values.find(key);
        if (found == values.end()) return nullptr;
        const bool* flag = std::get_if<bool>(&found->second);
        return flag && !*flag ? nullptr : &found->second;
    }

    std::string complaint(std::string_view key, std::string_view problem) const {
        return concat(source.empty() ? "level entry" : source, ": \"", key, "\" ", problem);
    }

    /// Null, with a log line, when the value is of another type. An empty list has no type.
    template <class T>
    T* findAs(std::string_view key, std::string_view typeName) {
        Value* value = find(key);
        T* typed = std::get_if<T>(value);
        if (value && !typed && !isEmptyList(*value)) print(complaint(key, concat("is not ", typeName)));
        return typed;
    }

    template <class T>
    T require(std::string_view key, std::optional<T> value) {
        // Since find picks the message, a key set to false is reported as missing, not as wrong.
        if (!value) throw LevelError(complaint(key, find(key) ? "has a wrong value" : "is missing"));
        return *std::move(value);
    }

    // A [] in the file is stored as a list of records whatever its key is for, so the other list
    // getters must accept it without a complaint.
    static bool isEmptyList(const Value& value) {
        const auto* list = std::get_if<std::vector<Record>>(&value);
        return list && list->empty();
    }

    // A key written as null is left out altogether, unlike one written as false. A list that fits
    // no type costs its key and a log line, not the whole level.
    static Record readObject(const Json& object, const std::string& source, int depth) {
        if (depth > kMaxNesting) throw LevelError(source + ": entries are nested too deeply");
        Record record;
        Data& data = *record.data_;
        data.source = source;
        for (const auto& [key, item] : object.items()) {
            if (item.is_null()) continue;
            if (auto value = readValue(item, source, depth))
                data.values.insert_or_assign(key, *std::move(value));
            else
                print(data.complaint(key, "is a list that mixes kinds of values"));
        }
        return record;
    }

    static std::optional<Value> readValue(const Json& item, const std::string& source, int depth) {
        if (item.is_boolean()) return item.get<bool>();
        if (item.is_number()) return item.get<double>();
        if (item.is_string()) return item.get<std::string>();
        if (item.is_object()) return readObject(item, source, depth + 1);

        // Only arrays get this far, and the order of the tests decides. all_of holds for an empty
        // array, so [] becomes a list of records here.
        if (std::ranges::all_of(item, &Json::is_object))
            return readEach<Record>(item,
                                    [&](const Json& one) { return readObject(one, source, depth + 1); });
        if (isNumberList(item)) return item.get<std::vector<double>>();
        if (std::ranges::all_of(item, isNumberList)) return item.get<std::vector<std::vector<double>>>();
        // Takes lists of texts and mixtures such as ["a", 3], whose numbers turn into texts; pure
        // numbers were taken above.
        if (std::ranges::all_of(item, [](const Json& one) { return one.is_string() || one.is_number(); }))
            return readEach<std::string>(item, [](const Json& one) {
                return one.is_string() ? one.get<std::string>() : concat(one.get<double>());
            });
        return std::nullopt;
    }
};

Record::Record() : data_(std::make_shared<Data>()) {}

Record::Record(std::initializer_list<std::pair<std::string_view, Field>> fields) : Record() {
    for (const auto& [key, value] : fields) set(key, value);
}

Record Record::parse(std::string_view json, std::string source) {
    Json parsed;
    try {
        parsed = Json::parse(json);
    } catch (const Json::exception& error) {
        throw LevelError(concat(source, ": not JSON: ", error.what()));
    }
    if (!parsed.is_object()) throw LevelError(source + ": not a JSON object");
    return Data::readObject(parsed, source, 0);
}

bool Record::flag(std::string_view key) const {
    return data_->find(key) != nullptr;
}

// Looks at the stored type alone, so the text "12" is no number here although number() reads it.
bool Record::isNumber(std::string_view key) const {
    return std::get_if<double>(data_->find(key)) != nullptr;
}

bool Record::isText(std::string_view key) const {
    return std::get_if<std::string>(data_->find(key)) != nullptr;
}

bool Record::isRecord(std::string_view key) const {
    return std::get_if<Record>(data_->find(key)) != nullptr;
}

bool Record::isList(std::string_view key) const {
    return std::get_if<std::vector<Record>>(data_->find(key)) != nullptr;
}

double Record::number(std::string_view key) const {
    return data_->require(key, maybeNumber(key));
}

double Record::number(std::string_view key, double fallback) const {
    return maybeNumber(key).value_or(fallback);
}

// A text is tried as digits first; one that is no number falls through to findAs, which logs it.
std::optional<double> Record::maybeNumber(std::string_view key) const {
    if (const auto* digits = std::get_if<std::string>(data_->find(key)))
        if (const auto value = util::toNumber(*digits)) return value;
    const double* value = data_->findAs<double>(key, "a number");
    return value ? std::optional(*value) : std::nullopt;
}

int Record::integer(std::string_view key) const {
    return data_->require(key, maybeInteger(key));
}

int Record::integer(std::string_view key, int fallback) const {
    return maybeInteger(key).value_or(fallback);
}

// Rounds down, not towards zero: 2.7 gives 2 and -2.5 gives -3. The range check comes before the
// cast, which is undefined for a double that does not fit an int. A NaN fails it too.
std::optional<int> Record::maybeInteger(std::string_view key) const {
    const auto value = maybeNumber(key);
    if (!value) return std::nullopt;
    if (std::abs(*value) <= kLargestInteger) return static_cast<int>(std::floor(*value));
    print(data_->complaint(key, "is out of range"));
    return std::nullopt;
}

std::string Record::text(std::string_view key) const {
    return data_->require(key, maybeText(key));
}

std::string Record::text(std::string_view key, std::string_view fallback) const {
    return maybeText(key).value_or(std::string(fallback));
}

std::optional<std::string> Record::maybeText(std::string_view key) const {
    if (const double* value = std::get_if<double>(data_->find(key))) return concat(*value);
    const auto* value = data_->findAs<std::string>(key, "a text");
    return value ? std::optional(*value) : std::nullopt;
}

// One or two numbers make a grey, with 1 for a missing second. Three are red, green and blue with
// alpha 1, and a fourth is the alpha; further ones are ignored.
std::optional<Color> Record::color(std::string_view key) const {
    const auto* parts = data_->findAs<std::vector<double>>(key, "a colour");
    if (!parts || parts->empty()) return std::nullopt;
    const std::vector<double>& c = *parts;
    if (c.size() < 3) return Color::grey(c[0], c.size() == 2 ? c[1] : 1);
    return Color{c[0], c[1], c[2], c.size() > 3 ? c[3] : 1};
}

Vec2 Record::offset() const {
    return {number("x", 0), number("y", 0)};
}

Vec2 Record::position() const {
    return screen::center + offset();
}

Record Record::record(std::string_view key) const {
    return data_->require(key, maybeRecord(key));
}

std::optional<Record> Record::maybeRecord(std::string_view key) const {
    const Record* value = data_->findAs<Record>(key, "a record");
    return value ? std::optional(*value) : std::nullopt;
}

// The reference points into the map, so it survives changes to other keys, but not erasing this
// key or setting it to another type. A false or a value of another type is overwritten by the new
// empty list, so that there is something to refer to.
std::vector<Record>& Record::list(std::string_view key) const {
    if (auto* entries = data_->findAs<std::vector<Record>>(key, "a list of records")) return *entries;
    set(key, std::vector<Record>());
    return std::get<std::vector<Record>>(*data_->find(key));
}

std::vector<double> Record::numbers(std::string_view key) const {
    const auto* values = data_->findAs<std::vector<double>>(key, "a list of numbers");
    return values ? *values : std::vector<double>();
}

std::vector<std::vector<double>> Record::matrix(std::string_view key) const {
    const auto* rows = data_->findAs<std::vector<std::vector<double>>>(key, "a list of rows of numbers");
    return rows ? *rows : std::vector<std::vector<double>>();
}

// A list like [1, 2] was stored as numbers when read, so it is converted here rather than refused.
std::vector<std::string> Record::texts(std::string_view key) const {
    if (const auto* values = std::get_if<std::vector<double>>(data_->find(key))) {
        std::vector<std::string> digits;
        for (const double value : *values) digits.push_back(concat(value));
        return digits;
    }
    const auto* values = data_->findAs<std::vector<std::string>>(key, "a list of texts");
    return values ? *values : std::vector<std::string>();
}

// Sorted by key, not in file order, and including keys whose value is false.
std::vector<std::string> Record::keys() const {
    std::vector<std::string> names;
    for (const auto& entry : data_->values) names.push_back(entry.first);
    return names;
}

// Const covers the handle alone: the shared data changes, for all copies of the handle.
void Record::set(std::string_view key, Field value) const {
    data_->values.insert_or_assign(std::string(key), std::move(value.value_));
}

// Asks the map and not find, so a key set to false keeps its false.
void Record::setDefault(std::string_view key, Field value) const {
    if (!data_->values.contains(key)) set(key, std::move(value));
}

void Record::erase(std::string_view key) const {
    if (const auto found = data_->values.find(key); found != data_->values.end()) data_->values.erase(found);
}

// A stored false is copied as well, and records inside the value stay shared with the other
// record.
void Record::copyKey(const Record& other, std::string_view key) const {
    const auto found = other.data_->values.find(key);
    if (found == other.data_->values.end()) return erase(key);
    data_->values.insert_or_assign(std::string(key), Data::Value(found->second));
}

// A key set on the twin stays there, but a change inside a sub-record shows in both. Lists get
// their own vector, whose entries are still shared.
Record Record::copy() const {
    Record twin;
    *twin.data_ = *data_;
    return twin;
}

// Replaces the handles in the twin's map only, so the original keeps its own. A record must not
// contain itself, or the recursion would not end.
Record Record::deepCopy() const {
    Record twin = copy();
    for (auto& [key, value] : twin.data_->values) {
        if (auto* part = std::get_if<Record>(&value)) *part = part->deepCopy();
        if (auto* entries = std::get_if<std::vector<Record>>(&value))
            for (Record& entry : *entries) entry = entry.deepCopy();
    }
    return twin;
}

// Empty for a record built in code; complaint then says "level entry" instead.
const std::string& Record::source() const {
    return data_->source;
}

}  // namespace mirefall
