// The hero's guns in a level: taking one up and changing between them. Their table is in world/guns.h.
#pragma once

#include <string_view>

#include "world/guns.h"

namespace mirefall::armeria {

/// The hero has no guns from now on.
void init();
/// Enters the gun in the progress and, unless `soloSalvataggio`, puts it into the hero's hands with one pack.
/// Null when nothing was activated.
Fucile* attiva(std::string_view tipoArma, bool nonSalvareArmaCorrente = false, bool soloSalvataggio = false);
/// Changes to that gun, or to the next when it is not active. Null, doing nothing, with fewer than two guns.
Fucile* cambia(std::string_view quale = {}, bool salvaTipo = false);
/// Shows each gun's present upgrade level.
void aggiornaStelleArma();

}  // namespace mirefall::armeria
