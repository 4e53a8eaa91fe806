/*
 * Runs a record's member list in one of three modes. The overloads build a decoder and an encoder
 * for their type and hand them to `custom`, which acts by mode: reading decodes the value and
 * takes the key out of the object, writing stores the encoded value, finding only notes whether
 * the key is listed. As reading consumes keys, what remains is what `rest` may claim, so the order
 * of the list matters.
 */
#include "base/save/fields.h"

#include <nlohmann/json.hpp>

#include "base/util/state.h"
#include "platform/core/log.h"

namespace mirefall {
namespace {

/// An empty map may have been written as an empty list, and the other way round.
bool isMap(const Json& value) {
    return value.is_object() || (value.is_array() && value.empty());
}
bool isList(const Json& value) {
    return value.is_array() || (value.is_object() && value.empty());
}

bool isSet(const Json& value) {
    // An empty optional differs from 0, so a value that is on but gives no number passes the
    // second test; a numeric zero is what fails it.
    return json::isOn(value) && json::number(value) != 0;
}

// The result tells `custom` whether the value had the right kind; when it is false the member is
// untouched.
template <class Member, class Value>
bool assign(Member& member, const std::optional<Value>& value) {
    if (value) member = *value;
    return value.has_value();
}

std::optional<int> integerIn(Range range, const Json& value) {
    const std::optional<int> number = json::integer(value);
    if (!number) return std::nullopt;
    // Out of range is not wrong: with the default range -4 becomes 0 and is accepted.
    return std::clamp(*number, range.lowest, range.highest);
}

template <class T>
bool assignList(std::vector<T>& member, const Json& value, std::optional<T> (*decode)(const Json&)) {
    if (!isList(value)) return false;
    // The saved list replaces the defaults. A refused element is dropped, so those after it move
    // up.
    member.clear();
    for (const Json& element : value)
        if (const std::optional<T> decoded = decode(element)) member.push_back(*decoded);
    return true;
}

template <class T>
Hook<Json()> encoded(const T& member) {
    return [&member] { return Json(member); };
}

template <class T>
Hook<Json()> encoded(const std::optional<T>& member) {
    // Null stands for absent, since `custom` writes no key for it.
    return [&member] { return member ? Json(*member) : Json(); };
}

}  // namespace

bool Fields::read(std::string_view text, const List& list, WrongKeys* wrongKeys) {
    Json object = json::parse(text);
    if (!isMap(object)) return false;
    Fields fields(Mode::read, &object, wrongKeys);
    list(fields);
    return true;
}

std::string Fields::write(const List& list) {
    Json object = Json::object();
    Fields fields(Mode::write, &object);
    list(fields);
    return json::dump(object, util::isSimulator());
}

Fields::Found Fields::find(const List& list, std::string_view key) {
    // There is no object in this mode, so nothing that the list calls may touch `object_` while
    // finding.
    Fields fields(Mode::find, nullptr);
    fields.wanted_ = key;
    list(fields);
    return fields.found_;
}

bool Fields::flag(const List& list, const Extra& extra, std::string_view key) {
    if (const bool* listed = find(list, key).flag) return *listed;
    const auto found = extra.find(key);
    return found != extra.end() && isSet(json::parse(found->second));
}

void Fields::setFlag(const List& list, Extra& extra, std::string_view key, bool on) {
    const Found found = find(list, key);
    if (found.flag)
        *found.flag = on;
    else if (found.isListed)
        print("The saved key \"", key, "\" is not a flag, and is left as it is.");
    else if (on)
        extra.insert_or_assign(std::string(key), std::string("1"));
    else
        extra.erase(std::string(key));
}

bool Fields::has(std::string_view key) const {
    // Ask before the key's own member is read: reading takes the key out, and the answer is then
    // false. A null counts as absent.
    return mode_ == Mode::read && !json::at(*object_, key).is_null();
}

void Fields::custom(std::string_view key, const Hook<bool(const Json&)>& decode, const Hook<Json()>& encode) {
    if (mode_ == Mode::find) {
        found_.isListed |= key == wanted_;
    } else if (mode_ == Mode::write) {
        if (Json value = encode(); !value.is_null()) (*object_)[std::string(key)] = std::move(value);
    } else if (const auto found = object_->find(key); found != object_->end()) {
        // A null is neither decoded nor reported, yet its key is taken out below like any other,
        // so it does not end up among the extras.
        const bool isWrong = !found->is_null() && !decode(*found);
        if (isWrong && wrongKeys_) wrongKeys_->emplace_back(key);
        if (isWrong && !wrongKeys_)
            print("The saved key \"", key, "\" holds the wrong kind of value, and keeps its default.");
        object_->erase(found);
    }
}

void Fields::operator()(std::string_view key, int& member, Range range) {
    const auto decode = [&](const Json& value) { return assign(member, integerIn(range, value)); };
    custom(key, decode, encoded(member));
}

void Fields::operator()(std::string_view key, std::optional<int>& member, Range range) {
    const auto decode = [&](const Json& value) { return assign(member, integerIn(range, value)); };
    custom(key, decode, encoded(member));
}

void Fields::operator()(std::string_view key, std::int64_t& member) {
    const auto decode = [&](const Json& value) { return assign(member, json::wideInteger(value)); };
    custom(key, decode, encoded(member));
}

void Fields::operator()(std::string_view key, std::optional<std::int64_t>& member) {
    const auto decode = [&](const Json& value) { return assign(member, json::wideInteger(value)); };
    custom(key, decode, encoded(member));
}

void Fields::operator()(std::string_view key, double& member) {
    const auto decode = [&](const Json& value) { return assign(member, json::number(value)); };
    custom(key, decode, encoded(member));
}

void Fields::operator()(std::string_view key, std::string& member) {
    const auto decode = [&](const Json& value) { return assign(member, json::text(value)); };
    custom(key, decode, encoded(member));
}

void Fields::operator()(std::string_view key, bool& member, FlagStyle style) {
    if (mode_ == Mode::find && key == wanted_) found_.flag = &member;
    // A flag is off by being absent, whatever its default.
    if (mode_ == Mode::read) member = isSet(json::at(*object_, key));
    const auto isAlwaysValid = [](const Json&) { return true; };
    custom(key, isAlwaysValid, [&]() -> Json {
        if (style == FlagStyle::zeroOrOne) return member ? 1 : 0;
        if (!member) return nullptr;
        return style == FlagStyle::truth ? Json(true) : Json(1);
    });
}

void Fields::operator()(std::string_view key, std::span<int> member) {
    const auto decode = [&](const Json& value) {
        // Positions are kept: [5, 6] read into {1, 1, 1} gives {5, 6, 1}, and surplus numbers are
        // ignored.
        for (std::size_t i = 0; i < std::min(member.size(), json::list(value).size()); ++i)
            assign(member[i], integerIn({}, value[i]));
        return isList(value);
    };
    custom(key, decode, [&] { return Json(std::vector(member.begin(), member.end())); });
}

void Fields::operator()(std::string_view key, std::vector<int>& member) {
    const auto decode = [&](const Json& value) { return assignList(member, value, json::integer); };
    custom(key, decode, encoded(member));
}

void Fields::operator()(std::string_view key, std::vector<std::string>& member) {
    const auto decode = [&](const Json& value) { return assignList(member, value, json::text); };
    custom(key, decode, encoded(member));
}

void Fields::operator()(std::string_view key, ByName<int>& member) {
    const auto decode = [&](const Json& value) {
        // The map is not cleared, so names that the value lacks keep their numbers.
        for (const auto& [name, element] : json::object(value).items())
            if (const auto number = integerIn({}, element)) member[name] = *number;
        return isMap(value);
    };
    custom(key, decode, encoded(member));
}

void Fields::record(std::string_view key, const List& list) {
    // The inner list works on an object of its own, in the same mode. When reading, its unclaimed
    // keys are dropped with that copy unless the list calls `rest`.
    const auto visit = [&](Json object) {
        Fields fields(mode_, &object, wrongKeys_);
        list(fields);
        return object;
    };
    const auto decode = [&](const Json& value) {
        if (isMap(value)) visit(json::object(value));
        return isMap(value);
    };
    custom(key, decode, [&] { return visit(Json::object()); });
}

void Fields::prefixed(std::string_view prefix, ByName<int>& member) {
    if (mode_ == Mode::find) found_.isListed |= wanted_.starts_with(prefix);
    // Names are gathered first and read by the loop below, because reading removes keys and the
    // object must not change while it is walked. With the prefix "n_", the key "n_bat" makes an
    // entry "bat" that starts at 0.
    if (mode_ == Mode::read)
        for (const auto& [key, value] : json::object(*object_).items())
            if (key.starts_with(prefix)) member.try_emplace(key.substr(prefix.size()));
    for (auto& [name, number] : member) (*this)(concat(prefix, name), number);
}

void Fields::rest(Extra& extra) {
    if (mode_ == Mode::read)
        for (const auto& [key, value] : json::object(*object_).items()) extra[key] = json::dump(value);
    // `emplace` does not replace a key already written, so a listed member wins over an extra of
    // the same name.
    if (mode_ == Mode::write)
        for (const auto& [key, text] : extra) object_->emplace(key, json::parse(text));
}

}  // namespace mirefall
