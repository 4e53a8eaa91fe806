#include "story/tutorial.h"

#include "base/base.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"
#include "story/dialogue/dialogue.h"
#include "story/gestureHint.h"
#include "ui/buttons/menuButton.h"
#include "world/level.h"

namespace mirefall::tutorial {
namespace {

constexpr int kTextSkip = 95;
constexpr int kTextWalk = 102, kTextPickUp = 103, kTextThrow = 104, kTextAgain = 105;
constexpr int kTextFindExit = 106, kTextAct = 107;
constexpr double kPracticeWalk = 100;  ///< Along either axis.
constexpr double kArrowOverWeapon = 60, kArrowOverButton = 30;
constexpr double kSkipWidth = 110;  ///< Any wider, and it would lie on the lever.
constexpr double kSkipScale = 0.75;
constexpr Color kStickTint{0, 0.7, 1}, kLeverTint{1, 0.7, 0};

/// The steps wait on hooks of the level, so they all end with it.
struct Tutorial {
    GestureHint hint{level().realMainFrame};
    Ref<Group> arrows;
    Vec2 actionButton;
    FrameEntryId waitingForOpening = 0;
};

Tutorial& state() {
    return level().state<Tutorial>();
}

void say(int line) {
    dialogue::updateConversation({line});
}

/// Has the hook run `step` at its next call only.
void once(Action& hook, void (*step)()) {
    hook = [&hook, step] {
        hook = nullptr;
        step();
    };
}

Ref<SmartSprite> addArrow(Group* parent, Vec2 over, double height) {
    Ref<SmartSprite> arrow = newSmartSprite("freccia.png", "go", parent, over.x, over.y - height);
    arrow->setScale(2);
    return arrow;
}

void markDone() {
    util::state().goToConfigura = true;
    gameProgress::aggiornaLivello(3);
}

void teachLeaving() {
    Level& scene = level();
    say(kTextAct);
    addArrow(scene.realMainFrame, state().actionButton, kArrowOverButton);
    scene.joystick->pause();
    // One more step could take him out of the door's reach for good.
    hero().body().setLinearVelocity({});
    markDone();
    scene.uscita->apriChiudi = [](bool byFigure) {
        if (!byFigure) level().goToMenu();
    };
}

void pointToExit() {
    say(kTextFindExit);
    once(level().onDavantiUscita, teachLeaving);
}

void onFirstRelease(bool fired) {
    level().onLevettaMollata = nullptr;
    once(level().onObbiettivo, pointToExit);
    if (!fired) return;
    util::makeTimer(1000ms, [] {
        if (level().onObbiettivo) say(kTextAgain);
    });
}

void teachThrowing() {
    Control& lever = *level().levettaFuoco;
    transitions::cancel(state().arrows);
    transition(state().arrows, {.alpha = 0});
    lever.grp->isVisible = true;
    lever.nascondi();
    state().hint.show(lever, screen::maxX - 200, kLeverTint);
    say(kTextThrow);

    once(lever.onMirando, [] {
        level().levettaFuoco->mostra();
        state().hint.hide();
    });
    level().onLevettaMollata = onFirstRelease;
}

void teachPickingUp() {
    Level& scene = level();
    const Ref<Group> arrows = state().arrows = newGroup(scene.mainFrame);
    arrows->alpha = 0;
    transition(arrows, {.alpha = 1});
    say(kTextPickUp);
    scene.raccogliOff = false;
    for (Entity* object : scene.oggetti)
        if (object->asArma() && !object->isRotto)
            transitionAndRemove(addArrow(arrows, object->position(), kArrowOverWeapon),
                                {.alpha = 0, .time = 1000ms, .delay = 3000ms});

    state().hint.hide();
    scene.joystick->mostra();
    once(scene.onRaccolto, teachThrowing);
}

void teachWalking() {
    Level& scene = level();
    Control& stick = *scene.joystick;
    stick.resume();
    stick.grp->isVisible = true;
    stick.nascondi();
    state().hint.show(stick, screen::minX + 150, kStickTint);
    say(kTextWalk);

    scene.addFrameEntry([last = hero().position(), walked = Vec2{}, isDone = false]() mutable {
        if (isDone) return;
        const Vec2 step = hero().position() - std::exchange(last, hero().position());
        walked = walked + Vec2{std::abs(step.x), std::abs(step.y)};
        isDone = std::max(walked.x, walked.y) > kPracticeWalk;
        if (isDone) teachPickingUp();
    });
}

void addSkipButton() {
    const auto skip = [] {
        markDone();
        level().goToMenu();
    };
    const Ref<Group> layer = newGroup(level().realMainFrame);
    // The button is faint by design; over the garden's fence it would be lost without a dark plate.
    newRect(layer, screen::maxX - 100, screen::maxY - 40, kSkipWidth * kSkipScale,
            MenuButton::kHeight * kSkipScale, kBlack.withAlpha(0.7));
    const auto button =
        createCoolButtonMenu(kTextSkip, skip, screen::maxX - 100, screen::maxY - 40, layer, kSkipWidth);
    button->alpha = 0.75;
    button->setScale(kSkipScale);
}

/// Counted from the end of the opening: over a black screen the hints would be out of place, and the skip
/// button would not answer yet.
void begin() {
    util::makeTimer(1000ms, [] {
        teachWalking();
        addSkipButton();
    });
}

/// As the level goes: what it takes down may still call its hooks, and none of them is to run a step then.
void cleanUp() {
    Level& scene = level();
    scene.raccogliOff = false;
    scene.onRaccolto = nullptr;
    scene.onObbiettivo = nullptr;
    scene.onDavantiUscita = nullptr;
    if (scene.levettaFuoco) scene.levettaFuoco->onMirando = nullptr;
}

}  // namespace

void show(Vec2 actionButton) {
    Level& scene = level();
    scene.onFree = cleanUp;
    state().actionButton = actionButton;
    dialogue::board().onScreenTouched = nullptr;
    scene.joystick->pause();
    scene.raccogliOff = true;
    scene.showControls(false);
    if (scene.isReady) return begin();
    state().waitingForOpening = scene.addFrameEntry(
        [] {
            if (!level().isReady) return;
            begin();
            level().rimuoviMetodoFrame(state().waitingForOpening);
        },
        FrameEntry::unstoppable);
}

}  // namespace mirefall::tutorial
