// The shop's code popup: developer codes switch aids on and off, a code of ten characters may earn coins.
#pragma once

#include <string_view>

#include "platform/display/group.h"

namespace mirefall::redeem {

/// Opens the popup over `shop`.
void show(Group* shop);
/// Applies the typed text as the OK button does: a developer code, a code for the server, or nothing.
void riscatta(std::string_view typed);

}  // namespace mirefall::redeem
