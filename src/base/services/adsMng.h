// The ad network's set-up at start. The game shows no ad; it only sets the network up and has one rewarded
// video preloaded.
#pragma once

#include "platform/system/device.h"

namespace mirefall::adsMng {

/// Sets the network up with the SDK key of the key store ("adsSdk"); its "init" event preloads the ad.
void init();
/// What the network reports. Errors are only logged.
void onEvent(const AdEvent& event);
/// Whether the network has reported its set-up.
bool isInit();

}  // namespace mirefall::adsMng
