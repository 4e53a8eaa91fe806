/*
 * Turns the pull of the fire lever into a range, an arrow and a target. `slide` notes the pull and
 * calls `onMirando`, `aggiornaFreccia` writes the aim to the level's `illumina`, and `release`
 * refreshes it once more before handing over to `onLevettaMollata`. The base class resets the
 * lever after that, so the listeners still see the last aim.
 */
#include "play/controls/levettaFuoco.h"

#include "media/images/imgLoader.h"
#include "platform/core/log.h"
#include "platform/display/screen.h"
#include "play/controls/aim.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr double kShortestRange = 12;
constexpr double kRayLengthPerRange = 8, kArrowScalePerRange = 0.033;
constexpr double kAutoAimReach = 150;

}  // namespace

LevettaFuoco::LevettaFuoco(Group* parent)
    : ThumbStick(parent, {.side = 1, .tint = {1, 0.7, 0}, .flame = {1, 0.5, 0.2}}) {
    freccia = createNewImage("lib/img/oggetti/freccia.png", screen::centerX, screen::centerY + 35, grp);
    // Anchored at its left end, so it turns and stretches from there.
    freccia->anchorX = 0;
    freccia->alpha = 0.1;
    freccia->isVisible = false;
}

void LevettaFuoco::reset() {
    ThumbStick::reset();
    // A pull that never goes past the rim leaves this at 0 for the throw.
    forzaX = 0;
    freccia->isVisible = false;
}

void LevettaFuoco::slide(Vec2 offset) {
    const Vec2 handle = handleOffset();
    if (offset.length() > kHandleRadius) forzaX = handle.x;
    xDir = signBeyond(offset.x, kDeadZone);
    yDir = signBeyond(offset.y, kDeadZone);
    isMoving = signBeyond(handle.x, kDeadZone) || signBeyond(handle.y, kDeadZone);
    onMirando();
}

void LevettaFuoco::release() {
    // A flick of the mouse can be over between two updates of the arrow.
    aggiornaFreccia();
    onLevettaMollata();
}

// Each point of `pot_gittata` adds 15 percent: a pull of 20 gives 24 at 0 and 20 * 1.2 * 1.3 =
// 31.2 at 2.
double LevettaFuoco::rangeOf(double pull) const {
    return pull * 1.2 * (1 + 0.15 * pot_gittata);
}

double LevettaFuoco::reach() const {
    return rangeOf(kHandleRadius) * kRayLengthPerRange;
}

// Without upgrades the handle must be more than 10 from the centre, as 10 * 1.2 is just 12.
bool LevettaFuoco::isAiming() const {
    return isMoving && gittata > kShortestRange;
}

void LevettaFuoco::aggiornaFreccia() {
    const Vec2 pull = handleOffset();
    freccia->rotation = degrees(std::atan2(pull.y, pull.x));
    // Must be set before `isAiming`, which reads it.
    gittata = rangeOf(pull.length());

    const Entity* launcher = aim::launcher();
    freccia->isVisible = launcher && isAiming();
    if (!launcher) return;
    // The lower bound keeps the scale above zero when the handle is at rest.
    freccia->xScale = std::max(0.01, gittata * kArrowScalePerRange);
    level().illumina.reset();
    // Aiming implies a range above 12 and so a pull that is not zero, which makes the division
    // sound. A range of 24 casts a ray of 192.
    if (isAiming())
        level().illumina = aim::choose(*launcher, pull / pull.length() * gittata * kRayLengthPerRange);
}

void LevettaFuoco::lanciaRandom() {
    Hero& ch = hero();
    // Needs a weapon held up, or a gun.
    if (!(ch.arma && ch.isUp) && !ch.sparaFucile) return;
    const auto& zombies = level().zombies;
    // Takes the first match in the level's order, not the nearest.
    const auto found = std::ranges::find_if(zombies, [&](Enemy* zombie) {
        return !zombie->morto && !zombie->isNascosto &&
               isWithin(zombie->position(), ch.position(), kAutoAimReach, kAutoAimReach) &&
               isAccessibile(ch, *zombie);
    });
    if (found == zombies.end()) return print("zombie non trovato");

    forzaX = (*found)->x() - ch.x();
    isMoving = true;
    // Pretends a full pull, so that `isAiming` lets the shot through. The arrow is not updated
    // here: the handle is at rest, and that would clear the target set below.
    gittata = rangeOf(kHandleRadius);
    level().illumina = **found;
    onLevettaMollata();
    // No finger was lifted, so the base class will not do this.
    reset();
}

}  // namespace mirefall
