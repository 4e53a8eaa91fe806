// The skin carousel: the six whole-body skins one at a time, to put one on or to fetch it from the shop.
#pragma once

#include "platform/core/hook.h"
#include "platform/display/group.h"

namespace mirefall::editorSkin {

inline constexpr int kSkins = 6;

/// Opens it over the stage; `onWorn` runs once a skin has been put on.
void show(Action onWorn);
/// The skin after stepping `by` from `skin`, within 1 to 6.
int wrap(int skin, int by);

}  // namespace mirefall::editorSkin
