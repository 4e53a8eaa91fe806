// Keeps the world coherent around the hero. It runs on every frame until the level's end, paused or not.
#pragma once

namespace mirefall {

void updateWorld();

}  // namespace mirefall
