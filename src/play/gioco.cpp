/*
 * Runs one level from set-up to clearing away. create builds everything in a fixed order and goes
 * back to the menu if the level's data is at fault. From then on frameListener drives play on each
 * frame, and only at its end acts on a request to leave. destroy unhooks the listeners, frees the
 * level, and resets the state shared with other scenes. isBuilt_ links the two ends, so a level
 * that failed to build saves nothing.
 */
#include "play/gioco.h"

#include "base/base.h"
#include "figures/boosts/risorse.h"
#include "media/effects/emittersManager.h"
#include "media/images/animations.h"
#include "media/sound/soundMng.h"
#include "media/treeHelpers.h"
#include "platform/platform.h"
#include "play/actionButton.h"
#include "play/boostClock.h"
#include "play/controls/controls.h"
#include "play/controls/desktopHints.h"
#include "play/endBoard/gameOver.h"
#include "play/exit.h"
#include "play/extras/extraItems.h"
#include "play/extras/hiddenRewards.h"
#include "play/hud/eventCountdown.h"
#include "play/hud/hud.h"
#include "play/leaving.h"
#include "play/loader/caricaSchema.h"
#include "play/powerHit.h"
#include "play/setUp/ambience.h"
#include "play/setUp/furniture.h"
#include "play/setUp/levelMode.h"
#include "play/setUp/makers.h"
#include "play/setUp/opening.h"
#include "play/setUp/survivalRound.h"
#include "play/setUp/testButtons.h"
#include "play/torch.h"
#include "play/update/cleanUp.h"
#include "play/update/hunters.h"
#include "play/update/worldUpdate.h"
#include "screens/options/settings.h"
#include "story/dialogue/dialogue.h"
#include "ui/buttons/roundButton.h"
#include "ui/popups/popUp.h"
#include "world/inventory.h"
#include "world/light.h"
#include "world/services.h"
#include "world/wallMasks.h"

namespace mirefall {
namespace {

/// The daily prize that doubles the experience of every level that day.
constexpr int kDoubleExperiencePrize = 3;

}  // namespace

void Gioco::create(Group* view) {
    print("level loadeding");
    // Kept so that destroy can hand the back key back to whatever had it before the level.
    outerBackAction_ = util::state().backAction;
    emittersManager::renew();
    // Seen from above, nothing falls.
    physics::setGravity({});
    physics::start();
    open(view);
    try {
        build();
        // Reached only if build did not throw; destroy saves nothing without it.
        isBuilt_ = true;
    } catch (const LevelError& error) {
        print("ERROR: the level cannot be played: ", error.what());
        gioco::goToMenu();
    }
}

// The order binds: steps rewrite the level's data before it is read, and use what earlier ones made.
void Gioco::build() {
    installMakers();
    addFrameEntry(aggiornaZombie, FrameEntry::unstoppable);
    buildWorld();

    buildExit();
    setUpObjective();
    settleOnFurniture();
    hideContents();
    placeHero();
    onSbam = powerHit;
    setUpBoosts();
    exp2x = gameProgress::settings().premioDelGiorno == kDoubleExperiencePrize;
    perShop.nonExs2x = !exp2x;
    if (util::state().isEvento) onDolcettoRaccolto = mirefall::onDolcettoRaccolto;
    setUpControls();
    inventory::init();
    setUpActionButton();
    dialogue::setUp();
    // Needs the button that setUpActionButton made above.
    btnAzione()->onAdvanceDialogue = dialogue::advance;
    showDesktopHints();
    gameOver = mirefall::gameOver;

    lights::init();
    ch->node()->toFront();
    pickUpFromFurniture();
    prepareObjects();
    startAmbience();
    setUpHud();

    addFrameEntry(rimuoviOggettiFiniti);
    addFrameEntry(updateWorld, FrameEntry::unstoppable);
    faceStartDirection();
    // Hooked up late in the build, so the listeners find the hero, the GUI and the frame entries
    // in place. If an earlier step throws, they are not added and their ids stay 0.
    listen();
    openLevel();
    util::state().giocando = true;
    startMusic();
    addTestButtons();
}

void Gioco::buildWorld() {
    // Comes first, because the steps below read and change the schema of the level chosen here.
    chooseLevel();
    util::makeTimer(502ms, caricaArmiDaFuoco);
    prigioneOff = [this] {
        // Cleared before the call, since caricaArmiDaFuoco returns at once while prison mode is
        // on. This is how the guns withheld by the timed call above are handed over later.
        prigioneMode = false;
        caricaArmiDaFuoco();
    };
    addFourthStar();
    noteCollectible();
    hideCampoBaseObject();
    util::makeTimer(400ms, pathFinder::riposizionaSafeInit);
    if (isSopravvivenza)
        survival::generaSopravvivenza();
    else
        dropSurvivalWalls();
    addFreeBattery();
    hideObjectOfTheDay();
    // Loads what the schema holds by now, so the steps that add rewards or rounds to it stand
    // above. The search through the companions below needs their list filled.
    caricaSchema::carica();
    perShop.amiciAttivi = std::ranges::any_of(amici, &Entity::isAttivo);
    drawZombiesInContainers();
    setUpExtraItems();
}

void Gioco::listen() {
    burning_ = &soundMng::effetto("playerBrucia");
    frameListener_ = frameEvents().enterFrame.add([this] { frameListener(); });
    lateListener_ = frameEvents().lateUpdate.add(wallMasks::lateUpdate);
    shakeListener_ = device::events().shaken.add([this] { ch->shakera(); });
}

void Gioco::frameListener() {
    fadeGUI(dying || dialogue::hidesGUI());
    // The walker sets it again, unless the game is paused.
    ch->body().setLinearVelocity({});
    runFrameEntries();
    // A frame entry may have closed the level, and then the hero and the sounds must not be
    // touched.
    if (isClosed()) return;

    SoundEffect& burning = *burning_;
    // Asked for on each frame that the hero burns. Once the fire is out, the isPlaying test lets
    // the sound be freed a single time.
    if (ch->aFuoco)
        burning.playSingle(0.5);
    else if (burning.isPlaying())
        burning.free();
    // Leaving waits until the frame's work is done, so the level is not pulled away from under a
    // running frame entry.
    if (vaiMenuQuandoPuoi) gioco::goToMenu();
}

void Gioco::fadeGUI(bool hide) {
    // Called on every frame, but only a change gets past here. Otherwise the fade would be
    // cancelled and begun again each time.
    if (std::exchange(isGUIHidden_, hide) == hide) return;
    transitions::cancel(GUI);
    if (hide) {
        transition(GUI, {.alpha = 0, .time = 250ms});
    } else {
        // Fading in starts from nothing after a half-second wait, even if the fade-out was
        // cancelled halfway.
        GUI->alpha = 0;
        transition(GUI, {.alpha = 1, .time = 250ms, .delay = 500ms});
    }
    for (Control* control : {joystick, levettaFuoco}) hide ? control->nascondi2() : control->mostra2();
}

void Gioco::pauseNow() {
    if (settings::isShowed()) return;
    // The back action runs only in a level that is ready and not yet paused or frozen, so a second
    // call during a pause does nothing.
    if (isReady && !util::isPausedOrCongelato()) util::state().backAction();
}

void Gioco::onResume() {
    // Only sets the flag; frameListener leaves for the menu at the end of a later frame.
    if (util::state().isEvento) vaiMenuQuandoPuoi = true;
}

void Gioco::destroy() {
    print("level exiting");
    // The listeners go first, so that no frame or shake reaches a level that is half taken down.
    frameEvents().enterFrame.remove(frameListener_);
    frameEvents().lateUpdate.remove(lateListener_);
    device::events().shaken.remove(shakeListener_);
    popUp::hide();
    settings::hideIfShowed();
    physics::stop();
    animations::fader()->alpha = 1;
    azione = nullptr;
    oggettoAzione = nullptr;
    onFree();

    emittersManager::renew();
    removeChildrenEffects(contenitorediTutto);
    risorse::free();
    // Taken before the level closes, because the values are needed further down.
    const gioco::Departure leaving = gioco::departure();
    // The dialogue goes with the layers. Freeing its board would play on into the next line.
    close();

    // Only now, since closing things may start timers and sounds or hand the back key on.
    transitions::cancelAll();
    util::stopAllTimers();
    util::timersBrutalStop();
    soundMng::onSceneDestroy();
    assets().clearCache();
    util::State& shared = util::state();
    // Restored after close and the stopping of timers, which might still have changed the back
    // key.
    shared.backAction = outerBackAction_;
    shared.giocando = shared.isPaused = shared.isCongelato = false;
    shared.isSopravvivenza = leaving.ancoraSopravvivenza;

    // The tutorial mode is cleared in any case, but the tutorial is marked in the settings only if
    // the level was built.
    const bool wasTutorial = std::exchange(gameProgress::tmp().tutorialMode, false);
    if (isBuilt_) {
        if (wasTutorial) gameProgress::settings().tutorial = true;
        // Skips a second write when the departure reports that the progress was just saved. The
        // settings are written either way.
        if (!leaving.justSaved) gameProgress::save();
        gameProgress::saveSettings();
    }
    if (util::isSimulator()) util::printMemUsage();
}

}  // namespace mirefall
