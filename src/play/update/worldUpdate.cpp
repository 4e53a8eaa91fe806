/*
 * Each call of updateWorld advances a frame counter and does the frame's work in a fixed order:
 * HUD, camera, the list of near entities, then the steps that read this list. Costlier jobs run
 * only on multiples of their cadence. The counter, the camera and the list persist between frames
 * in the level's state.
 */
#include "play/update/worldUpdate.h"

#include "base/base.h"
#include "media/camera.h"
#include "media/effects/effect.h"
#include "play/controls/aim.h"
#include "play/controls/controls.h"
#include "play/hud/hud.h"
#include "play/torch.h"
#include "play/update/depth.h"
#include "play/update/hazards.h"
#include "play/update/hunters.h"
#include "play/update/nearby.h"
#include "play/update/wallFading.h"
#include "story/phone/telefono.h"
#include "ui/developer/frameRateLabel.h"
#include "world/level.h"
#include "world/light.h"
#include "world/torch.h"
#include "world/zombieAudioMng.h"

namespace mirefall {
namespace {

// The first frame is negative, so that no cadence falls on it and findNear can tell it from the
// later ones.
constexpr int kFirstFrame = -1, kLastFrame = 10000;
// Cadences, in frames.
constexpr int kPassEvery = 10, kEmittersEvery = 20, kHuntersEvery = 30;
constexpr int kFramesToHeal = 180;

struct WorldUpdate {
    int frame = kFirstFrame - 1;
    Camera camera;
    std::vector<Entity*> near;
    Ref<FrameRateLabel> frameRate;
};

void showFrameRate(WorldUpdate& update) {
    if (!update.frameRate) update.frameRate = newNode<FrameRateLabel>(level().GUI);
    update.frameRate->step(Torch::kRays, !util::state().LUCI_OFF);
}

// The list is emptied on each call and refilled only on the first frame, or on multiples of 10
// while the phone is not shown. On the other frames it stays empty, and the steps that loop over
// it do nothing.
void findNear(WorldUpdate& update) {
    update.near.clear();
    if (update.frame == kFirstFrame) {
        // Everything is placed once, near or not, and the list keeps that order.
        sortByDepth(level().oggetti);
        update.near = level().oggetti;
    } else if (update.frame % kPassEvery == 0 && !telefono::isShowed()) {
        nearbyPass(update.near);
    }
}

// Moving pauses the count without resetting it. The count must exceed 180, so one point of vita
// comes on the 181st still frame and the count starts over.
void healWhileStill(Hero& ch) {
    std::optional<int>& rested = ch.ricaricaVitaContinuamente;
    if (!rested || !ch.vita || *ch.vita >= ch.vitaMax || ch.isMoving()) return;
    if (++*rested <= kFramesToHeal) return;
    ++*ch.vita;
    rested = 0;
}

void endOtherAmbushEffects(const std::vector<Entity*>& near) {
    const Entity* target = level().illumina ? level().illumina->entity : nullptr;
    for (Entity* entity : near)
        if (Enemy* zombie = entity->asEnemy(); zombie && zombie != target && zombie->exists())
            zombie->effettiAgguato(false);
}

}  // namespace

void updateWorld() {
    Level& scene = level();
    Hero& ch = hero();
    if (scene.gameOverDone || !ch.exists()) return;
    if (scene.uscitaForzata) return scene.gameOver();

    WorldUpdate& update = scene.state<WorldUpdate>();
    if (scene.isReady && gameProgress::settings().doFPScheck) showFrameRate(update);
    updateHud();
    ++update.frame;
    if (update.frame % kHuntersEvery == 0) checkHunters();
    Camera::move(*scene.mainFrame, ch.worldPosition(), ch.height(), ch.isNascosto);

    findNear(update);
    // Tested after findNear, so that a level closed by then gets none of the steps below.
    if (scene.isClosed()) return;
    healWhileStill(ch);
    sortByDepth(update.near);
    aim::updateReticle();
    fadeWalls();
    endOtherAmbushEffects(update.near);
    applyHazards(update.near, update.frame);
    stackByDepth(update.near);
    if (update.frame % kEmittersEvery == 0) update.camera.updateEmitters(*scene.mainFrame);
    lights::forzaCiclo();

    // Back to 0 and not to kFirstFrame, which would sort and list every object again.
    if (update.frame > kLastFrame) update.frame = 0;
    if (update.frame % 2 == 0) levettaFuoco().aggiornaFreccia();
    shiftaTorcia();
    if (update.frame % kPassEvery == 0) zombieAudioMng::loop(update.near);
}

}  // namespace mirefall
