// How experience is shown: its bar, and the news of an unlocked style.
#pragma once

#include "platform/display/group.h"

namespace mirefall::expMng {

/// The bar towards the next level, with its left end at (x, y) and the level under it.
Ref<Group> getBarra(Group* parent, double x, double y, double widthScale = 1);
/// Opens a popup in `parent` when a style was unlocked since the last one.
void show(Group* parent);

}  // namespace mirefall::expMng
