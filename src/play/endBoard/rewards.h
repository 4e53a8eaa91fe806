// What a won level shows around its end board: counters, bonuses and finds.
#pragma once

#include "platform/display/group.h"
#include "play/endBoard/scoring.h"

namespace mirefall {

/// `board` has its origin in the middle of the screen.
void showRewards(Group* board, const Score& score);
/// The popup for the level's collectible, when it was earned.
void showCollectible();

}  // namespace mirefall
