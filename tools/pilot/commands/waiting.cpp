// Running frames, and the conditions that `until` waits for and `expect` insists on.
#include <nlohmann/json.hpp>

#include "base/util/helpers.h"
#include "base/util/state.h"
#include "pilot/commands/commands.h"
#include "pilot/gameState.h"
#include "pilot/screenTexts.h"
#include "platform/core/log.h"

namespace mirefall {
namespace {

using nlohmann::json;

// `describeActual` may stay empty; `expect` then falls back on a general message.
struct Condition {
    Hook<bool()> holds;
    Hook<std::string()> describeActual = {};
};

/// Null when the state has nothing at that dotted path. A step `KEY=VALUE` takes the first element of a list
/// whose KEY is VALUE, as in `level.oggetti.chiave=sofa.x`.
json valueAt(const std::string& path) {
    json value = gameState();
    // The path is split at dots first, so neither a key nor a wanted value can contain one.
    for (const std::string& step : util::mysplit(path, ".")) {
        const std::size_t equals = step.find('=');
        if (value.is_array() && equals != std::string::npos) {
            const std::string key = step.substr(0, equals), wanted = step.substr(equals + 1);
            // Only string values can match; a row whose KEY holds a number is passed over.
            const auto found = std::ranges::find_if(value, [&](const json& row) {
                return row.is_object() && row.contains(key) && row[key].is_string() && row[key] == wanted;
            });
            if (found == value.end()) return json();
            value = *found;
            continue;
        }
        // As a JSON pointer, a plain number picks an element of a list: `0` is the first.
        const json::json_pointer pointer("/" + step);
        if (!value.contains(pointer)) return json();
        value = json(value[pointer]);
    }
    return value;
}

Condition comparison(const std::string& path, Arguments& arguments) {
    const std::string relation = arguments.word(), text = arguments.rest();
    if (!util::isContained(std::array{"==", "!=", "<", "<=", ">", ">="}, relation))
        throw PilotFailure(concat("\"", relation, "\" is not a comparison"));
    // Text that is valid JSON is compared as such, anything else as a string: `5` is a number,
    // `sofa` a string. Since a missing path yields null, `== null` holds for it.
    const json expected = json::accept(text) ? json::parse(text) : json(text);
    // Captures copies, as the condition outlives this call, and reads the state anew each time.
    // Equal values satisfy `==`, `<=` and `>=`. Otherwise only numbers have an order: 3 against 5
    // gives `<`, which matches the first character of `<` and `<=`.
    const auto holds = [=] {
        const json actual = valueAt(path);
        if (actual == expected) return relation != "!=" && relation.ends_with('=');
        if (relation == "!=") return true;
        return actual.is_number() && expected.is_number() && relation[0] == (actual < expected ? '<' : '>');
    };
    return {holds, [path] { return concat(path, " is ", valueAt(path).dump()); }};
}

Condition readCondition(Arguments& arguments) {
    const std::string subject = arguments.word();
    if (subject == "not") {
        // Reads the rest as a condition of its own, so `not` may precede any form. The description
        // is dropped.
        const Condition negated = readCondition(arguments);
        return {[holds = negated.holds] { return !holds(); }};
    }
    if (subject == "ready") return {[] { return util::state().aScene && util::state().aScene->isReady; }};
    if (subject == "text") return {[id = arguments.count()] { return findLabel(id).has_value(); }};
    // Any other word is taken as a path into the state, so the words handled here cannot begin
    // one.
    if (subject != "scene") return comparison(subject, arguments);
    return {[name = arguments.word()] {
                // The name may be given in full or as the part after a dot.
                return scenes::currentName() == name || scenes::currentName().ends_with("." + name);
            },
            [] { return concat("the scene is \"", scenes::currentName(), "\""); }};
}

void wait(Pilot& pilot, Arguments& arguments) {
    pilot.step(arguments.count());
}

void until(Pilot& pilot, Arguments& arguments) {
    // Reads from a copy, to have the condition's whole text for the message while the original
    // keeps its words for `readCondition`.
    const std::string what = Arguments(arguments).rest();
    pilot.until(what, readCondition(arguments).holds);
}

void expect(Pilot&, Arguments& arguments) {
    const Condition condition = readCondition(arguments);
    // Tested once, with no frame run, so the description tells of the same moment.
    if (!condition.holds())
        throw PilotFailure(condition.describeActual ? condition.describeActual() : "it is not so");
}

}  // namespace

CommandTable waitingCommands() {
    return {{"wait", wait}, {"until", until}, {"expect", expect}};
}

}  // namespace mirefall
