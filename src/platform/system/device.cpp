/*
 * Describes the machine and carries out or merely records what the game asks of it. Events,
 * requests and the exit flag sit in one `Device` in the run's state. Most requests go through
 * `standIn` or `remember` into short histories, and a headless run skips the calls that would
 * reach the desktop. Reminders wait in a sorted list until `deliverDueNotifications` moves them to
 * the shown ones.
 */
#include "platform/system/device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/runState.h"
#include "platform/system/desktopNotice.h"
#include "platform/system/run.h"
#include "platform/time/clock.h"

namespace mirefall::device {
namespace {

constexpr std::size_t kRememberedRequests = 64;

struct Device {
    SystemEvents events;
    DeviceRequests requests;
    bool isExitRequested = false;
};

DeviceRequests& asked() {
    return runState<Device>().requests;
}

// A full list loses its oldest entry first, so the 65th request pushes out the 1st. The test for
// equality is enough as long as a list grows only through here.
template <class T>
void remember(std::vector<T>& list, T request) {
    if (list.size() == kRememberedRequests) list.erase(list.begin());
    list.push_back(std::move(request));
}

// Logs before the request is moved away.
void standIn(std::vector<std::string>& list, std::string_view service, std::string request) {
    print("[", service, "] ", request);
    remember(list, std::move(request));
}

}  // namespace

DeviceInfo detect() {
    DeviceInfo machine;
    if (utsname system; uname(&system) == 0) machine.architecture = system.machine;
    // 8192 megabytes give 8.0. Zero or less means unknown and leaves the value unset.
    if (const int megabytes = SDL_GetSystemRAM(); megabytes > 0) machine.memoryGb = megabytes / 1024.0;
    // SDL hands over a single allocation, or null, that the caller frees. The first entry is the
    // most preferred one.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (locale && locale->language) {
        // "en" with "GB" gives the UI language "en-GB"; without a country both languages are "en".
        machine.uiLanguage = machine.localeLanguage = locale->language;
        if (locale->country) {
            machine.country = locale->country;
            machine.uiLanguage += "-" + machine.country;
        }
    }
    return machine;
}

const DeviceInfo& info() {
    return runOptions().device;
}

SystemEvents& events() {
    return runState<Device>().events;
}

const DeviceRequests& requests() {
    return asked();
}

bool openUrl(std::string_view url) {
    // The unsigned type matters: as signed chars, the bytes of UTF-8 letters would be negative and
    // count as control characters.
    const bool hasControls = std::ranges::any_of(url, [](unsigned char c) { return c < ' '; });
    if (hasControls || !(url.starts_with("https://") || url.starts_with("mailto:"))) {
        print("WARNING: refused to open \"", url, "\"");
        return false;
    }
    // Recorded before the attempt, so an address that fails to open is listed too, while a refused
    // one is not.
    remember(asked().openedUrls, std::string(url));
    // A headless run reports success without opening anything. SDL gives 0 for success.
    if (runOptions().headless || SDL_OpenURL(std::string(url).c_str()) == 0) return true;
    print("WARNING: cannot open \"", url, "\": ", SDL_GetError());
    return false;
}

void requestExit() {
    runState<Device>().isExitRequested = true;
}

bool isExitRequested() {
    return runState<Device>().isExitRequested;
}

void vibrate(std::string_view type, std::string_view strength) {
    standIn(asked().vibrations, "vibration", concat(type, strength.empty() ? "" : " ", strength));
}

void requestPermission(std::string_view permission) {
    standIn(asked().permissions, "permission", std::string(permission));
}

void showAlert(std::string_view title, std::string_view message) {
    standIn(asked().alerts, "alert", concat(title, ": ", message));
    // The box is modal: the call returns only when the player closes it.
    if (!runOptions().headless)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, std::string(title).c_str(),
                                 std::string(message).c_str(), nullptr);
}

void setIdleTimer(bool on) {
    asked().idleTimer = on;
    // An idle timer that is on lets the screen go to sleep, hence the enabled screen saver.
    if (!runOptions().headless) on ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void hideStatusBar() {
    asked().statusBar = false;
}

void scheduleNotification(LocalNotification notification) {
    print("[notification] in ", notification.inSeconds, " s: ", notification.text);
    // Turns the delay into a point in time and overwrites whatever the caller had put there.
    notification.dueAt = unixTime() + notification.inSeconds;
    // Kept in due order; a later one due at the same second comes after.
    std::vector<LocalNotification>& scheduled = asked().notifications;
    const auto place = std::ranges::upper_bound(scheduled, notification.dueAt, {}, &LocalNotification::dueAt);
    scheduled.insert(place, std::move(notification));
}

void cancelNotifications() {
    print("[notification] cancel all");
    asked().notifications.clear();
}

void deliverDueNotifications() {
    std::vector<LocalNotification>& scheduled = asked().notifications;
    // The list is sorted, so the front one tells whether anything is due. On most frames the work
    // ends here.
    if (scheduled.empty() || scheduled.front().dueAt > unixTime()) return;
    // One due this very second counts. At 105, a list of 100, 105 and 110 gives up its first two.
    const auto end = std::ranges::find_if(scheduled, [](const auto& n) { return n.dueAt > unixTime(); });
    // The due ones leave the schedule before any is shown, so the loop holds no iterators into
    // that list and none is delivered twice.
    std::vector<LocalNotification> due(std::make_move_iterator(scheduled.begin()),
                                       std::make_move_iterator(end));
    scheduled.erase(scheduled.begin(), end);
    for (LocalNotification& notification : due) {
        print("[notification] due: ", notification.text);
        if (!runOptions().headless) desktopNotice::show(runOptions().title, notification.text);
        // Recorded even when headless or when the desktop did not take it. The move comes last
        // because the text is used above.
        remember(asked().shownNotifications, std::move(notification));
    }
}

// The key is a secret, so it is neither logged nor kept.
void initAds(std::string_view, AdListener) {
    standIn(asked().ads, "ads", "init");
}

bool isAdLoaded(std::string_view) {
    return false;
}

// Unit ids are settings, not secrets, but only the kind says what was asked.
void preloadAd(std::string_view kind, std::string_view, std::string_view) {
    standIn(asked().ads, "ads", concat("preload ", kind));
}

}  // namespace mirefall::device
