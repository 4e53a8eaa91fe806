// The names and colours of those who speak in dialogues and chats. The key "Player" stands for the hero.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/types.h"
#include "ui/text/wording.h"

namespace mirefall::personaggi {

/// The talker's name; nothing for an empty or unknown key.
std::optional<Wording> getLabel(std::string_view id);
/// Light grey for an unknown key. The hero's is his shirt's, brightened, and may exceed 1.
Color getColor(std::string_view id);

}  // namespace mirefall::personaggi
