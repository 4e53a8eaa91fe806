// The figure that the player moves. `Hero` in world/figure.h says what he can do.
#pragma once

#include "world/figure.h"

namespace mirefall::personaggi {

/// Makes the running level's hero at the origin of `grp`. The caller places and registers him.
Hero& creaPersonaggio(Group* grp);

}  // namespace mirefall::personaggi
