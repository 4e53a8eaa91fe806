#include "menu/scenario.h"

namespace mirefall {

Scenario* scenario(int /*chapter*/) {
    // TODO: the six chapter backdrops.
    return nullptr;
}

}  // namespace mirefall
