// The device and the operating system: what they are, what they report and what they can be asked.
// What a desktop lacks is a stand-in that logs and remembers the request.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

/// A reminder for later. A desktop has no service that shows one while the game is closed: it is kept
/// for the run and shown through the desktop's notification area when it falls due.
struct LocalNotification {
    std::int64_t inSeconds = 0;
    std::string text, data;
    std::int64_t dueAt = 0;  ///< `unixTime()` when it falls due; set when it is scheduled.
};

/// What the ad network's plug-in reports: its phase ("init", "loaded", "failed", ...) and its other fields.
struct AdEvent {
    std::string phase;
    bool isError = false;
    std::string response;
    std::vector<std::pair<std::string, std::string>> fields;
};
using AdListener = Hook<void(const AdEvent&)>;

/// What the stand-ins were asked, oldest first. Each list keeps its latest entries only.
struct DeviceRequests {
    std::vector<std::string> vibrations, permissions, alerts, openedUrls, ads;
    std::vector<LocalNotification> notifications;       ///< Scheduled and not yet due, oldest first.
    std::vector<LocalNotification> shownNotifications;  ///< Fallen due in this run.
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
/// Shows the reminders whose time has come, in due order. The run calls this every frame.
void deliverDueNotifications();
/// Sets the ad network up with its SDK key, verbose logging off. A desktop has no ad network: it records
/// the set-up, shows nothing and never calls the listener.
void initAds(std::string_view sdkKey, AdListener listener);
bool isAdLoaded(std::string_view kind);
/// One ad of `kind`, such as "rewardedVideo", from the unit of this platform.
void preloadAd(std::string_view kind, std::string_view androidUnit, std::string_view iosUnit);
}  // namespace device

}  // namespace mirefall
