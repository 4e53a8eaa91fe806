// Things that stand on furniture, and things hidden in containers and zombies.
#pragma once

namespace mirefall {

/// Marks about one empty container in five to release a zombie.
void drawZombiesInContainers();
void settleOnFurniture();
void hideContents();
/// Lets the hero take a weapon by walking into the furniture it lies on.
void pickUpFromFurniture();

}  // namespace mirefall
