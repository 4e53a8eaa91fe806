// The device and the operating system: what they are, what they report and what they can be asked.
// What a desktop lacks is a stand-in that logs and remembers the request.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/hook.h"

namespace mirefall {

enum class PhoneSystem { android, ios };

struct DeviceInfo {
    PhoneSystem platform = PhoneSystem::android;  ///< A desktop takes Android's side.
    bool isDesktop = true;
    bool isSimulator = false;
    std::string architecture;
    std::string appVersion;
    std::string uiLanguage, localeLanguage, country;  ///< Such as "en-GB", "en" and "GB"; empty if unknown.
    std::optional<double> memoryGb;
};

struct SystemEvents {
    Signal<void()> started, suspended, resumed, exiting, memoryWarning, shaken;
    Signal<void(const std::string& url)> opened;  ///< By a deep link.
};

struct LocalNotification {
    std::int64_t inSeconds = 0;
    std::string text, data;
};

/// What the stand-ins were asked, oldest first. Each list keeps its latest entries only.
struct DeviceRequests {
    std::vector<std::string> vibrations, permissions, alerts, openedUrls, ads;
    std::vector<LocalNotification> notifications;
    bool idleTimer = true, statusBar = true;
};

namespace device {
/// What this machine is, for `RunOptions::device`.
DeviceInfo detect();
const DeviceInfo& info();
SystemEvents& events();
const DeviceRequests& requests();

/// Hands https and mailto addresses to the system; anything else is logged and refused.
bool openUrl(std::string_view url);
void requestExit();
bool isExitRequested();
void vibrate(std::string_view type, std::string_view strength = {});
void requestPermission(std::string_view permission);
void showAlert(std::string_view title, std::string_view message);
void setIdleTimer(bool on);
void hideStatusBar();
void scheduleNotification(LocalNotification notification);
void cancelNotifications();
void initAds(std::string_view key);
void preloadAd(std::string_view unit);
}  // namespace device

}  // namespace mirefall
