// Every text the player reads, by numeric id, in the current language or else in English.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

namespace mirefall {

/// One row of a language file.
struct Battuta {
    int index = 0;
    std::string talkerId;  ///< "Player", a speaker's key, or empty for narration.
    std::string text;
    std::string PP;     ///< The close-up shown with the line, if any.
    std::string suono;  ///< An effect key and up to three play arguments, joined by ">".
};

namespace txtMng {

/// Loads that language, or the device's when the code is not in the list, and fills in the hero's nickname
/// and curse word. Gives the code used.
std::string loadLang(std::string_view code);
/// The code loaded last.
const std::string& lang();

/// An id found nowhere is reported, and gives a row that shows the id.
Battuta getBattuta(int id);
std::string getStory(int id);
bool hasText(int id);

/// Replaces "{1}", "{2}" and so on by the values.
std::string fillIn(std::string_view text, std::initializer_list<std::string> values);
/// The text with its numbered placeholders filled: `getStory(12, coins, name)`.
template <class First, class... Rest>
std::string getStory(int id, const First& first, const Rest&... rest) {
    return fillIn(getStory(id), {concat(first), concat(rest)...});
}

struct Variable {
    std::string name, value;
};
/// Replaces each "{name}" in every row, until a language is loaded again.
void setVars(const std::vector<Variable>& vars);

/// The code's place in the language list, from 1, or -1.
int getLangIdx(std::string_view code);
/// The code in capitals when the list has it; else empty.
std::string selLang(std::string_view code);

}  // namespace txtMng
}  // namespace mirefall
