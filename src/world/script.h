// How level data calls the game: commands, and methods of entities by name.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mirefall {

/// The parameters of a call, which level data gives as texts.
struct ScriptArgs {
    std::vector<std::string> values;

    /// Empty when there are not that many.
    std::string text(std::size_t index) const;
    double number(std::size_t index, double fallback = 0) const;
};

/// One row of a class's table of script methods.
template <class T>
struct ScriptMethod {
    std::string_view name;
    void (*call)(T&, const ScriptArgs&);
};

/// Calls the row of that name; false when the table has none.
template <class T, std::size_t N>
bool invokeFrom(const ScriptMethod<T> (&table)[N], T& self, std::string_view name, const ScriptArgs& args) {
    for (const ScriptMethod<T>& method : table) {
        if (method.name != name) continue;
        method.call(self, args);
        return true;
    }
    return false;
}

/// Runs one level-script command in the current level.
void doOnEnd(std::string_view command);
/// Runs a comma-separated list of them.
void runCommands(std::string_view commands);

}  // namespace mirefall
