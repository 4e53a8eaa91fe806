// How every level ends, won or lost.
#pragma once

namespace mirefall {

/// The level's `gameOver` service: stops the world and brings the end board. Only the first call counts.
void gameOver();

}  // namespace mirefall
