// Lets the hero show through the walls and roofs that he is behind.
#pragma once

namespace mirefall {

void fadeWalls();

}  // namespace mirefall
