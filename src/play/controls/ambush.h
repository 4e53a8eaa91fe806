// The silent kill from behind: a knife hangs over an unaware zombie for a moment, and a release of the lever
// on him brings it down.
#pragma once

namespace mirefall {

class Enemy;

/// Marks the zombie, when the player owns the upgrade. A zombie is marked once in a level.
void predisponiAgguato(Enemy& zombie);
/// Drops the knife on a marked zombie; false when he is not marked.
bool strikeFromAmbush(Enemy& zombie);

}  // namespace mirefall
