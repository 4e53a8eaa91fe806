/*
 * Builds the stick and the lever for a level and ties them to keyboard, mouse, hero and level
 * hooks. Each frame the stick takes in the held keys and `walker::step` moves the hero by both
 * controls. Letting go of the lever leads through `onLevettaMollata` to `spara`, which acts on the
 * target in `illumina`. The controls live in the level's state, while the choice to show their
 * pictures is kept for the whole run.
 */
#include "play/controls/controls.h"

#include "platform/core/runState.h"
#include "platform/display/screen.h"
#include "platform/input/input.h"
#include "platform/system/device.h"
#include "play/controls/aim.h"
#include "play/controls/ambush.h"
#include "play/controls/movementKeys.h"
#include "play/controls/walker.h"
#include "weapons/armeria.h"
#include "world/level.h"

namespace mirefall {
namespace {

// Made on first use, in `level().joystickGrp`, so that group must exist before either accessor is
// called.
struct Controls {
    Joystick stick{level().joystickGrp};
    LevettaFuoco lever{level().joystickGrp};
};

void onLevettaMollata() {
    if (util::isPausedOrCongelato()) return;
    // The lever calls this before it resets, so its pull and range are still those of the aim. The
    // level is told of every release outside a pause, with `false` for one too short to fire.
    const bool fires = levettaFuoco().isAiming();
    if (fires) spara();
    level().onLevettaMollata(fires);
}

// A player who walks by keyboard has no use for the stick, so the mouse then pulls the lever from anywhere.
void letMouseAimAnywhere(LevettaFuoco& lever) {
    const Ref<Shape> area =
        newRect(lever.grp, screen::centerX, screen::centerY, screen::width, screen::height);
    area->isVisible = false;
    area->isHitTestable = true;
    area->onTouch.add([&lever](const TouchEvent& event) {
        // Returns false for other fingers and until the walking keys have been used. When the
        // press is taken, `touch` moves the focus to the lever's own area, which receives the rest
        // of the drag.
        return event.id == kMouseFinger && movementKeys::wereUsed() && lever.touch(event);
    });
}

void listenForAutoAim() {
    const ListenerId listener = inputEvents().key.add([](const KeyEvent& event) {
        if (event.keyName == "f" && event.phase == KeyPhase::up && !event.ignore)
            levettaFuoco().lanciaRandom();
        return false;
    });
    // The key events outlive the level, so the listener must go with the lever it serves.
    levettaFuoco().grp->onRemoved.add([listener] { inputEvents().key.remove(listener); });
}

/// A desktop player walks with the keys and aims with the mouse anywhere, and the stick and the lever would
/// only hide zombies from him. They come back, for the rest of the run, when someone touches them.
struct TouchPlay {
    bool isSeen = false;
};

void showPicturesForTouch(Joystick& stick, LevettaFuoco& lever) {
    const auto show = [&stick, &lever](bool shown) {
        stick.showPictures(shown);
        lever.showPictures(shown);
    };
    TouchPlay& touch = runState<TouchPlay>();
    // Nothing is hidden on a touch device, or once the controls have been touched in this run.
    if (touch.isSeen || !device::info().isDesktop) return;
    show(false);
    const auto reveal = [show] {
        // Both controls share this, and a touch reports many times; the exchange lets the first
        // one through and no more.
        if (std::exchange(runState<TouchPlay>().isSeen, true)) return;
        show(true);
    };
    stick.onTouchedHere = lever.onTouchedHere = reveal;
}

}  // namespace

Joystick& joystick() {
    return level().state<Controls>().stick;
}

LevettaFuoco& levettaFuoco() {
    return level().state<Controls>().lever;
}

void setUpControls() {
    armeria::init();
    Level& scene = level();
    Joystick& stick = joystick();
    LevettaFuoco& lever = levettaFuoco();
    scene.joystick = &stick;
    scene.levettaFuoco = &lever;
    // Hides the whole groups, touch areas included, unlike `showPictures`.
    scene.showControls = [&stick, &lever](bool shown) {
        stick.grp->isVisible = lever.grp->isVisible = shown;
    };
    stick.onShaking = [] { hero().shakera(); };
    lever.onLevettaMollata = onLevettaMollata;

    movementKeys::listen();
    letMouseAimAnywhere(lever);
    showPicturesForTouch(stick, lever);
    if (util::isSimulator()) listenForAutoAim();
    scene.walkerOff = true;
    scene.addFrameEntry([&stick, &lever] {
        // Keys are read before the step, so that a press moves the hero in the same frame.
        stick.readKeys();
        walker::step(hero(), stick, lever);
    });

    aim::makeReticle();
    scene.forzaCh = 1;
    scene.predisponiAgguato = predisponiAgguato;
}

void spara() {
    if (util::state().isCongelato) return;
    Level& scene = level();
    Hero& ch = hero();
    Entity* target = scene.illumina ? scene.illumina->entity : nullptr;
    // A strike from ambush leaves the weapon in the hero's hands.
    if (target && target->asEnemy() && strikeFromAmbush(*target->asEnemy())) return;

    if (!ch.arma) return ch.sparaFucile();
    ch.isUp = false;
    // The weapon is noted as in the air before `usa` and leaves the hands after it, so during that
    // call both fields point to it.
    ch.armaInAria = ch.arma;
    ch.arma->usa(levettaFuoco().forzaX);
    ch.arma = nullptr;
    // The target belonged to this throw; clearing it hides the reticle at its next update.
    scene.illumina.reset();
}

}  // namespace mirefall
