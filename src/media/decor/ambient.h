// Small life in the background: fireflies, flies and running drops. Each goes on until it is removed.
#pragma once

#include "media/images/smartSprite.h"

namespace mirefall::imgLoader {

/// They wander and blink within about 250 by 50 units of the group's origin.
Ref<Group> lucciole(double x, double y, Group* grp, int count);

/// The picture of a swarm of flies, centred just below (x, y).
Ref<SmartSprite> moschini(double x, double y, Group* grp);

/// Ten drops that run down a strip 400 wide in the middle of the screen.
Ref<Group> waterDrops(Group* grp);

}  // namespace mirefall::imgLoader
