// The developer's buttons in a level.
#pragma once

namespace mirefall {

/// With the `testZombies` switch, buttons that stop, hide or kill every zombie; in the simulator, two that
/// step to the previous and the next level.
void addTestButtons();

}  // namespace mirefall
