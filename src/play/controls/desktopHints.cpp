#include "play/controls/desktopHints.h"

#include "media/images/imgLoader.h"
#include "platform/time/transition.h"
#include "play/actionButton.h"
#include "play/controls/controls.h"
#include "ui/buttons/roundButton.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr double kBelowControl = 50, kHintAlpha = 0.8;
constexpr int kFramesToLearn = 45;
constexpr Vec2 kOnButtonRim{30, 30};

/// How many frames the player has spent doing each thing.
struct Practice {
    int walking = 0, throwing = 0;
};

void addHint(std::string_view picture, Control& control, int& practice, Hook<bool()> isPractising) {
    if (practice >= kFramesToLearn) return;
    const Ref<Image> hint = createNewImage(picture, control.dftX, control.dftY + kBelowControl, control.grp);
    hint->alpha = kHintAlpha;
    level().addFrameEntry(
        [hint, &control, &practice, isPractising] {
            hint->isVisible = !control.isSpento;
            if (practice < kFramesToLearn && isPractising() && ++practice == kFramesToLearn)
                transitionAndRemove(hint, {.alpha = 0, .time = 1s, .delay = 1s});
        },
        FrameEntry::unstoppable);
}

}  // namespace

void showDesktopHints() {
    Practice& practice = runState<Practice>();
    addHint("lib/img/GUI/hintWalk.png", joystick(), practice.walking, [] { return joystick().isMoving; });
    addHint("lib/img/GUI/hintThrow.png", levettaFuoco(), practice.throwing,
            [] { return levettaFuoco().freccia->isVisible; });
    createNewImage("lib/img/GUI/hintAct.png", kOnButtonRim.x, kOnButtonRim.y, btnAzione());
}

}  // namespace mirefall
