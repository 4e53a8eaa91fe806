// The close-up in which a survivor is torn apart.
#pragma once

#include "platform/time/task.h"
#include "world/figure.h"

namespace mirefall::personaggi {

/// Pauses play, kills the victim and, a second and a half later, loses the level. `mostro` may be null.
Task playDeathScene(Figure& victim, Figure* mostro);

}  // namespace mirefall::personaggi
