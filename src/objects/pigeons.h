// Zombie pigeons that hang on a wire over the level and drop acid on a mark below them, at a steady rhythm.
#pragma once

#include <optional>

#include "platform/display/group.h"

namespace mirefall {
class Level;
}

namespace mirefall::piccioniAppesi {

/// Hangs a pigeon on a wire `larghezza` long centred at (`x`, `y`) of the world; a zero length hides the
/// wire. The mark lies `altezza` below the wire, 200 when absent. Gives back the wire's group, which lies in
/// the upper layer; the pigeon lives on its own frame entry until the level ends.
Ref<Group> crea(Level& aScene, double x, double y, double larghezza, std::optional<double> altezza = {});

}  // namespace mirefall::piccioniAppesi
