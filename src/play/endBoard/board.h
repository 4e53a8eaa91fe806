// The board that closes a level: its verdict, its stars and the ways on.
#pragma once

#include <optional>

#include "platform/display/group.h"
#include "play/endBoard/scoring.h"

namespace mirefall {

/// Drops it into `parent` from above the screen. A lost level has no score.
void dropEndBoard(Group* parent, const std::optional<Score>& score);

}  // namespace mirefall
