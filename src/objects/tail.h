// What every level object goes through once its kind has drawn it.
#pragma once

#include <optional>

#include "objects/ostacolo.h"

namespace mirefall {

/// Places it, and installs its action and the features that its entry asks for. `tint` is the entry's
/// colour from before the kind ran, since a kind may write a default there that is not meant as a tint.
void finishObject(Ostacolo& object, std::optional<Color> tint);

/// The same for a figure that stands in the list of objects: it can have an action, but no features.
void finishFigure(Entity& figure, const Record& entry);

}  // namespace mirefall
