// The torch's battery, which is the level's time limit. Its units are `batteria` of the run-time state.
#pragma once

#include "platform/core/types.h"

namespace mirefall {

/// Counted seconds of play for which one unit lasts.
inline constexpr int kSecondsPerBatteryUnit = 30;

/// Fills it, puts its icon into the HUD, installs the level's `showBattery` and starts its clock.
void setUpTorchBattery(Vec2 place);
/// The seconds of play counted since the last unit went.
int secondsIntoBatteryUnit();

}  // namespace mirefall
