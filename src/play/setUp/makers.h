// Introduces figures, weapons and objects to each other, through the level's `Makers`.
#pragma once

namespace mirefall {

void installMakers();

}  // namespace mirefall
