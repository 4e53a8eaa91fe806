// A notice in the desktop's own notification area, through the session bus's notification service.
#pragma once

#include <string_view>

namespace mirefall::desktopNotice {

/// Hands the notice to the service and gives whether it took it. Without a session bus or a service it
/// logs one line for the run and gives false; the game goes on either way.
bool show(std::string_view title, std::string_view body);

}  // namespace mirefall::desktopNotice
