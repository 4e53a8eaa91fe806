// The menu's word with the game server: the news and the lowest version that may still play, and the daily
// check-in.
#pragma once

#include <optional>

#include "base/server/messages.h"
#include "platform/core/hook.h"

namespace mirefall {

class Menu;

namespace news {

/// What the menu has heard this visit.
struct State {
    std::optional<tambAPI::News> answer;
    bool eventiCheck = false;  ///< The news answer arrived.
    Lifetime lifetime;
};

/// At menu entry: asks for the news, gates a stored old version and checks in for the day.
void start(Menu& menu);
/// The news popup; nothing before the news arrived.
void open(Menu& menu);

}  // namespace news
}  // namespace mirefall
