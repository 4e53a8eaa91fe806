/*
 * Prepares a run and hangs the loading on the first screen refresh, while links opened from
 * outside are kept in the shared state.
 */
#include "app/entry.h"

#include "app/mainLoader.h"
#include "base/base.h"
#include "base/save/basicsettings.h"
#include "platform/platform.h"

namespace mirefall {

void app::start(Action firstScene) {
    gameSettings::init();
    if (basicsettings::settings().notificheOn == 1 || util::isAndroid()) device::cancelNotifications();
    device::setIdleTimer(false);

    screen::onRefreshed().add([firstScene, hasLoaded = false]() mutable {
        // The flag lives in the listener, so later refreshes do not load again.
        if (!std::exchange(hasLoaded, true))
            timers::start(10ms, [firstScene] { mainLoader::load(firstScene); });
    });
    device::events().opened.add([](const std::string& url) {
        if (url.empty()) return;
        print("Aperto da deeplink");
        util::state().pendingDeepLink = url;
    });
}

std::filesystem::path app::builtResources() {
    std::error_code ignored;
    // If the link cannot be read, the path falls back to "resources" under the working directory.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "resources";
}

}  // namespace mirefall
