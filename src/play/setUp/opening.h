// How a level opens: the zoom, the fade from black, the title and the initial action.
#pragma once

namespace mirefall {

/// The level is ready when the fade has ended.
void openLevel();

}  // namespace mirefall
