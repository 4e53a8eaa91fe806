// The developer's buttons that stop, hide or kill every zombie.
#pragma once

namespace mirefall {

void addTestButtons();

}  // namespace mirefall
