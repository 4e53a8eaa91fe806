// The zombies' thinking, and how many of them are after the hero.
#pragma once

namespace mirefall {

/// A frame entry: one step of every zombie that hunts or is near.
void aggiornaZombie();
/// The hunters, from 0 to 4.
int checkZombieKillRatio(bool consideraIgnorabili = false);

/// Counts the hunters and has the heartbeat follow; every 30th frame.
void checkHunters();
/// Whether the HUD is to show its alarm icon.
bool isHunterAlarmOn();

}  // namespace mirefall
