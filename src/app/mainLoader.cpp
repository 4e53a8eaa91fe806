/*
 * Brings the game up while the intro plays. load starts the intro and then the four stages, by
 * timers or, in the simulator, straight one after another; the last stage waits for the sound
 * effects and then tells the intro to close. When the intro is over it calls back here, which
 * clears up the loading and enters the first scene. The stages build on one another: the sound
 * stage, for one, takes its volumes from the settings loaded before it.
 */
#include "app/mainLoader.h"

#include "app/hints.h"
#include "app/listeners.h"
#include "app/splash.h"
#include "base/assets/spriteCreator.h"
#include "base/base.h"
#include "base/log/crashReport.h"
#include "base/services/adsMng.h"
#include "base/text/languageFile.h"
#include "media/filters/filters.h"
#include "media/sound/soundMng.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "platform/system/files.h"
#include "play/actionButton.h"
#include "play/gioco.h"
#include "story/tutorial.h"
#include "ui/buttons/roundButton.h"
#include "world/level.h"

namespace mirefall {
namespace {

struct Loader {
    Ref<Group> hintGroup;
};

Ref<Group>& hintGroup() {
    return runState<Loader>().hintGroup;
}

void defineScenes() {
    scenes::define(std::string(kLevelScene), [] { return std::make_unique<Gioco>(); });
    scenes::define(std::string(kMenuScene), [] { return std::make_unique<Menu>(); });
}

/// In the simulator, what a developer has put into the resource folder by hand is taken in at each start.
/// It reads loose files unless its build settings ask for the archive.
void rebuildDerivedFiles() {
    // A missing file counts as empty, which turns each switch off and so selects loose files.
    const std::string settings = files::read(files::resourceFolder() / "build.settings").value_or("");
    const auto isOn = [&](std::string_view name) {
        // The text must match exactly: "local ZUK_MODE=true" counts, but the same with spaces
        // around the equals sign does not.
        return settings.find(concat("local ", name, "=true")) != settings.npos;
    };
    util::state().ignoresArchive = !isOn("ZUK_MODE");
    try {
        print("checking langs...");
        print("creating langs...");
        txtSource::prepare(files::resourceFolder());
        print("creating langs over.");
        print("loading sprites...");
        for (const std::string& problem : spriteCreator::execute(files::resourceFolder()).problems)
            print("WARNING: ", problem);
        print("loading sprites over.");
        if (util::state().ignoresArchive) return;
        // Audio embedded beside the archive stays out of it.
        buildAssetArchive(
            files::resourceFolder(),
            {.packAudio = !isOn("EMBED_AUDIO"), .key = assetArchiveKey(util::state().isEnabledSSLForBundle)});
    } catch (const PackError& error) {
        // A failure to pack is only printed, and the start goes on.
        print("ERROR: ", error.what());
    }
}

void setupImg() {
    // Comes first, so that the reader and the catalogue below are loaded after the files have been
    // rebuilt.
    if (util::isSimulator()) rebuildDerivedFiles();
    util::loadBundleReader();
    loadSpriteCatalogue();
}

void applyServerSettings(const ServerSettings& switches) {
    gameProgress::serverSettings() = switches;
    if (switches.salvaLogs) util::installPrintHook();
    if (switches.adsOn && util::isIos()) adsMng::init();
    // Only ever on: the menu may have turned it on for a developer before the answer came.
    if (switches.eventiOn || gameProgress::settings().isTamb) util::state().EVENTI_ON = true;
}

void prepareSettings() {
    // Comes first, as the key, the language and the hint's place are all read from these settings.
    gameProgress::loadSettings();
    // Before the progress, whose request for the server's copy needs it.
    tambAPI::chiave() = gameProgress::settings().chiaveAPI;
    tambAPI::loadServerSettings(applyServerSettings);
    gameProgress::loadPersonaggio();
    gameProgress::load();
    // The language that was really loaded is written back. This has to precede the hint, whose
    // text is looked up next.
    gameProgress::settings().lang = txtMng::loadLang(gameProgress::settings().lang);
    hints::show(hintGroup(), hints::chooseNext());
    // Saved last, so that the language and the hint's new place are both kept and the next start
    // moves on to another hint.
    gameProgress::saveSettings();
}

void setupSound() {
    soundMng::init();
    soundMng::volumeChanged(gameProgress::settings().volumeEff, soundMng::Volume::volumeEff);
    soundMng::volumeChanged(gameProgress::settings().volumeMusic, soundMng::Volume::volumeMusic);
    soundMng::initSoundEffects();
}

void setupEnvironment() {
    app::listenForInput();
    app::listenForSuspension();
    soundMng::loadAllSoundEffects([] {
        transition(hintGroup(), {.alpha = 0});
        splash::animazione();
    });
}

struct Stage {
    Millis at;
    void (*run)();
};
// The times count from load, not from the stage before: all timers are made together, which leaves
// gaps of 50, 100 and 300 ms.
constexpr Stage kStages[] = {
    {50ms, setupImg}, {100ms, prepareSettings}, {200ms, setupSound}, {500ms, setupEnvironment}};

void goToMenu() {
    if (gameProgress::settings().tutorial) return scenes::gotoScene(kMenuScene);
    // A first run starts at level 0 of chapter 1. These values are set before the scene is
    // entered, so that it finds them in place.
    gameProgress::progress().currScn = 1;
    gameProgress::progress().currLvl = 0;
    gameProgress::tmp().tutorialMode = true;
    scenes::gotoScene(kLevelScene);
    // A level that cannot be built has left for the menu already.
    if (currentLevel()) tutorial::show(btnAzione()->position());
}

}  // namespace

void mainLoader::load(Action firstScene) {
    filters::define();
    // Has to exist before the stages run, since they put the hint into it and later fade it.
    hintGroup() = newGroup(nullptr);
    splash::play([enter = firstScene ? firstScene : Action(goToMenu)] {
        // Clearing comes before enter: done afterwards, it would also stop the timers and
        // transitions that the new scene has just started.
        transitions::cancelAll();
        util::stopAllTimers();
        discard(hintGroup());
        enter();
    });
    installErrorHandler();
    setBackgroundColor(kBlack);
    setMultitouch(true);
    defineScenes();

    if (util::isSimulator()) {
        // The intro has already been started above, so it is in place when the last stage asks it
        // to close.
        for (const Stage& stage : kStages) stage.run();
        return;
    }
    if (util::isAndroid()) app::watchMemory();
    for (const Stage& stage : kStages) util::makeTimer(stage.at, stage.run);
}

}  // namespace mirefall
