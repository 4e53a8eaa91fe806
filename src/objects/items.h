// The key items that the hero carries, as objects ask for them.
#pragma once

#include "world/entity.h"

namespace mirefall {

// TODO: ask the inventory. Until there is one the hero carries nothing.
inline bool carriesItem(std::string_view) {
    return false;
}
inline bool useItem(std::string_view, Entity&, Action) {
    return false;
}

}  // namespace mirefall
