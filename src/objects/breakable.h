// What panes, boards, display cases and gravestones share: the hint, the hero's tools, and the debris.
#pragma once

#include <optional>
#include <string_view>

#include "objects/ostacolo.h"

namespace mirefall {

/// Makes it `colpibile`, with an action that strikes it with the hero's tools or else hints that it breaks.
/// `reach` is written into its entry.
void makeBreakable(Ostacolo& object, std::optional<Vec2> reach = {});

/// Strikes it with the glass breaker, or with a blade in the hero's hands; false when he has neither.
bool martelletto(Ostacolo& object);

/// A puff of shards above its foot point.
void playShards(Ostacolo& object);

/// Splinters of the entry's `imgScheggia` scatter over the floor, lie there for a while and fade.
void scatterSplinters(const Ostacolo& object, bool upwards = false);

}  // namespace mirefall
