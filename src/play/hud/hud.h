// The level's heads-up display: battery, heartbeat, objective, alarm, exit arrow and buttons.
#pragma once

#include <string_view>

#include "platform/core/hook.h"

namespace mirefall {

/// Also starts the battery and the combo gauge, and takes the back key.
void setUpHud();
/// Once a frame while the level plays.
void updateHud();

/// Opens the phone from its icon on this story level's chat, when that is yet to be seen; `poi` runs once it
/// has closed, or at once.
void apriChatAutomatica(Action poi);
/// Has the way to the exit take the objective's place.
void showExitIcon();
void showRadar();
/// Puts the picture of something that protects the hero beside the battery.
void addGearIcon(std::string_view image);

}  // namespace mirefall
