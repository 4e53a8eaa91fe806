// The popup of the maker's pages on the social networks and of the invitation to its chat server.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ui/popups/messagePopup.h"

namespace mirefall::socialPopup {

/// The pictures' names, in the order of the popup's places: three above, three below. Those with no address
/// leave their places to the next.
inline constexpr std::array<std::string_view, 6> kPages{"ig", "tt", "yt", "tw", "ds", "fb"};

/// The setting that holds a page's address, such as "linkSocialIg".
std::string settingOf(std::string_view page);
/// Whether a page's address is supplied; a page without one is not shown.
bool hasPage(std::string_view page);
bool hasAnyPage();
/// Opens a page's address; with none supplied it only says so in the log.
void apri(std::string_view page);

Ref<MessagePopup> show(Group* grp);

}  // namespace mirefall::socialPopup
