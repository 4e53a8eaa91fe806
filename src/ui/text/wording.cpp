/*
 * Turns a wording into text anew at each call, so ids follow the current language while plain text
 * comes back unchanged.
 */
#include "ui/text/wording.h"

#include "base/text/txtMng.h"

namespace mirefall {

std::string Wording::str() const {
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    if (const auto* id = std::get_if<int>(&value_)) return txtMng::getStory(*id);

    std::string lines;
    for (const int id : std::get<std::vector<int>>(value_)) lines += "\n" + txtMng::getStory(id);
    return lines;
}

}  // namespace mirefall
