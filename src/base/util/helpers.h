// Small helpers for lists, texts, numbers and paths.
#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/random.h"

namespace mirefall::util {

template <class List, class Value>
constexpr bool isContained(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// Removes the last element equal to `value`, if there is one.
template <class List, class Value>
void removeFromTable(List& list, const Value& value) {
    const auto found = std::find(list.rbegin(), list.rend(), value);
    if (found != list.rend()) list.erase(std::next(found).base());
}

inline int randomPN() {
    return randomSign();
}
/// `howmuch` different integers from `from` to `to`, in the order drawn; at most the whole range.
std::vector<int> random(int from, int to, int howmuch);

/// The runs of characters that are not in `separators`; never an empty piece.
std::vector<std::string> mysplit(std::string_view text, std::string_view separators = " \t\n\r\f\v");
/// Replaces every occurrence; `value` is taken literally.
std::string replaceAll(std::string text, std::string_view what, std::string_view value);
/// The first character in capitals, accented Latin letters included.
std::string firstUpper(std::string_view text);
/// ASCII letters only.
std::string toUpper(std::string text);
/// The finite number that the whole text spells, blanks around it aside.
std::optional<double> toNumber(std::string_view text);

/// The level's number as the player sees it, such as "#25".
std::string formattaLvl(int scn, int lvl);
double roundToDecimalPlaces(double number, int places = 2);

struct ClockTime {
    int hours, minutes;
    double seconds;
};
ClockTime toTime(double secondi);

/// The path of a picture from its short name, such as "oggetti/tv".
std::string getImagePath(std::string_view img);
/// In the documents folder.
bool fileExists(std::string_view fileName);
/// The device's memory in gigabytes, when it is known.
std::optional<double> getRAM();

}  // namespace mirefall::util
