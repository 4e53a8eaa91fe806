// The texts that a player could read now.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/types.h"

namespace mirefall {

struct ScreenText {
    std::string text;
    Vec2 centre;
};

/// From back to front.
std::vector<ScreenText> visibleTexts();
/// The centre of the frontmost label that shows the text with this id, placeholders filled in any way. A
/// label that shows nothing else wins over one that has it as one of its lines.
std::optional<Vec2> findLabel(int textId);

}  // namespace mirefall
