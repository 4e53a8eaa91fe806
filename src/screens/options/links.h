// The outside addresses that screens open: each is a setting of the installation.
#pragma once

#include <string_view>

namespace mirefall::links {

inline constexpr std::string_view kCommunity = "linkCommunity";  ///< The translators' chat community.
inline constexpr std::string_view kContactMail =
    "linkContactMail";  ///< An e-mail address, with or without "mailto:".
inline constexpr std::string_view kPrivacy = "linkPrivacy";

/// Whether the setting holds an address. A link with none is not shown.
bool isSet(std::string_view setting);
/// Opens the address that the setting holds. With none given it only logs; the platform refuses anything
/// but https and mailto addresses.
void open(std::string_view setting);
/// Opens an address that the caller has already looked up; an empty one is only logged under `what`.
void openAddress(std::string_view address, std::string_view what);

}  // namespace mirefall::links
