// The survivors' base camp: the daily mission, its count towards the reward, and the way to the collection.
#pragma once

#include <cstdint>

#include "base/save/progress.h"
#include "base/save/settings.h"
#include "ui/popups/overlay.h"

namespace mirefall::campoBase {

inline constexpr std::int64_t kDay = 86'400;
inline constexpr int kGoal = 30;
inline constexpr int kRewardExp = 1000, kRewardMoney = 100, kRewardBat = 20;

/// Starts the next mission on `candidate` when a day has passed since the last one began; dates a first
/// visit one day back so that it starts one at once. True when the mission changed.
bool rotateMission(CampoBase& mission, std::int64_t now, int scn, int lvl);
/// Pays the reward and starts the count again, dated so that the next visit names a new mission.
void claimReward(Progress& progress, CampoBase& mission, std::int64_t now);

/// Opens the camp over `parent`. `collezionabiliNuovi`: a collectible waits to be redeemed.
Ref<Overlay> show(Group* parent, bool collezionabiliNuovi);

}  // namespace mirefall::campoBase
