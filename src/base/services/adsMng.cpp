#include "base/services/adsMng.h"

#include "base/config/gameSettings.h"
#include "platform/core/log.h"
#include "platform/core/runState.h"

namespace mirefall::adsMng {
namespace {

constexpr std::string_view kRewardedVideo = "rewardedVideo";

struct Ads {
    bool isInit = false;
    int lines = 0;  ///< Numbers the log lines, so that a burst of events reads in order.
    // Read when the module is first used; both are settings of the key store.
    std::string androidUnit = gameSettings::key("adsAndroid"), iosUnit = gameSettings::key("adsiOs");
};

Ads& ads() {
    return runState<Ads>();
}

void log(const auto&... values) {
    print("[ADS] ", ++ads().lines, ' ', values...);
}

}  // namespace

void init() {
    ads();
    log("Initializing...");
    device::initAds(gameSettings::key("adsSdk"), onEvent);
}

void onEvent(const AdEvent& event) {
    log(event.phase);
    for (const auto& [name, value] : event.fields) log(name, ": ", value);
    if (event.isError) return log(event.response);
    if (event.phase != "init") return;
    Ads& state = ads();
    state.isInit = true;
    if (!device::isAdLoaded(kRewardedVideo))
        device::preloadAd(kRewardedVideo, state.androidUnit, state.iosUnit);
}

bool isInit() {
    return ads().isInit;
}

}  // namespace mirefall::adsMng
