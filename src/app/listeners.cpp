/*
 * Connects input, suspension and memory warnings to the rest of the game for the whole run. Keys
 * are offered to the current menu first, and then the back key runs the open back action or,
 * failing that, asks to leave from the menu. Scenes are looked up in the shared state when an
 * event comes, so these listeners need no renewal when the scene changes.
 */
#include "app/listeners.h"

#include "base/base.h"
#include "platform/platform.h"
#include "platform/system/files.h"
#include "ui/popups/keyboardNavigation.h"
#include "ui/popups/loading.h"
#include "ui/popups/prompts.h"

namespace mirefall {
namespace {

constexpr std::chrono::seconds kMemoryWarningWindow = 5s;
constexpr std::size_t kFatalMemoryWarnings = 3;
constexpr double kLowMemoryGb = 2;

bool onKey(const KeyEvent& event) {
    // A field's own keys stay out of the menus, but the back key still closes what is open.
    if (!event.ignore) util::state().onKeyForCurrentMenu(event);
    // The menu above also hears releases; from here on only presses count, so that one stroke does
    // not go back twice.
    if (event.phase != KeyPhase::down) return false;

    // A field's own delete key only deletes.
    const bool isBack =
        event.keyName == "back" || (util::isSimulator() && !event.ignore && event.keyName == "deleteBack");
    if (isBack && !isLoading() && util::state().backAction) {
        util::state().backAction();
        return true;
    }
    // Unclaimed in the menu, the back key leaves the game, as it does on a phone; but it asks first.
    if (isBack && !isLoading() && util::state().isOnMenu) {
        askToLeave();
        return true;
    }
    const GameScene* scene = util::state().aScene;
    if (event.keyName == "k" && scene && isLive(scene->realMainFrame))
        readNode(scene->realMainFrame).save(files::documentsFolder() / "tmp1.png");
    return false;
}

// Does nothing while there is no current scene.
void tellScene(void (GameScene::*service)()) {
    if (GameScene* scene = util::state().aScene) (scene->*service)();
}

}  // namespace

void app::listenForInput() {
    inputEvents().touch.add([](const TouchEvent& event) {
        if (event.phase == TouchPhase::began) setKeyboardFocus(nullptr);
        return true;
    });
    inputEvents().key.add(onKey);
    keyboardNavigation::listen();
}

void app::listenForSuspension() {
    device::events().suspended.add([] {
        tellScene(&GameScene::onSuspend);
        tellScene(&GameScene::pauseNow);
    });
    device::events().resumed.add([] { tellScene(&GameScene::onResume); });
}

void app::watchMemory() {
    // The list of times belongs to the listener and so lasts from one warning to the next.
    device::events().memoryWarning.add([recent = std::vector<Millis>()]() mutable {
        assets().clearCache();
        recent.push_back(now());
        // Warnings at 0, 2 and 4 s make three and end the app. At 0, 2 and 6 s the first has aged
        // out, which leaves two.
        std::erase_if(recent, [](Millis time) { return now() - time > kMemoryWarningWindow; });
        print("Memory warnings in last ", kMemoryWarningWindow.count(), " sec: ", recent.size());
        if (recent.size() >= kFatalMemoryWarnings) device::requestExit();
    });

    print("............Checking device RAM...........");
    if (const auto gigabytes = util::getRAM()) {
        print("device memory: ", *gigabytes);
        // This only writes to the log; nothing is switched off on a small device.
        if (*gigabytes <= kLowMemoryGb) print("LOW MEMORY DEVICE: <= 2 GB");
    }
}

}  // namespace mirefall
