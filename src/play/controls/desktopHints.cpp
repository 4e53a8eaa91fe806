#include "play/controls/desktopHints.h"

#include "media/images/imgLoader.h"
#include "platform/time/transition.h"
#include "play/actionButton.h"
#include "play/controls/controls.h"
#include "ui/buttons/roundButton.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr double kClearOfRing = 4, kHintAlpha = 0.8;
constexpr int kFramesToLearn = 45;
constexpr Vec2 kOnButtonRim{30, 30}, kRight{1, 0}, kAbove{0, -1};

/// How many frames the player has spent doing each thing.
struct Practice {
    int walking = 0, throwing = 0;
};

/// Puts the hint beside the ring of the control, on the side `side` points to, with a small gap.
void placeBeside(Image& hint, const Control& control, Vec2 side) {
    const auto halfOf = [](const Node& node) {
        return Vec2{node.width() * node.xScale, node.height() * node.yScale} / 2;
    };
    const Vec2 ring = halfOf(*control.stick), own = halfOf(hint);
    hint.setPosition(control.dftX + side.x * (ring.x + kClearOfRing + own.x),
                     control.dftY + side.y * (ring.y + kClearOfRing + own.y));
}

void addHint(std::string_view picture, Control& control, Group* parent, Vec2 side, int& practice,
             Hook<bool()> isPractising) {
    if (practice >= kFramesToLearn) return;
    const Ref<Image> hint = createNewImage(picture, 0, 0, parent);
    placeBeside(*hint, control, side);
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
    // Neither fits under its ring. The keys go towards the middle, where nothing else stands; above the
    // lever the mouse keeps clear of the action button on its left and the gun on its right.
    // The keys are shown to a keyboard player; the mouse's picture goes with the lever's, which a desktop
    // player does not see until he touches it.
    addHint("lib/img/GUI/hintWalk.png", joystick(), joystick().grp, kRight, practice.walking,
            [] { return joystick().isMoving; });
    addHint("lib/img/GUI/hintThrow.png", levettaFuoco(), levettaFuoco().pictures, kAbove, practice.throwing,
            [] { return levettaFuoco().freccia->isVisible; });
    createNewImage("lib/img/GUI/hintAct.png", kOnButtonRim.x, kOnButtonRim.y, btnAzione());
}

}  // namespace mirefall
