// The flamethrower, the laser and the proton gun, which leave a fire where they strike.
#include "base/assets/bundleReader.h"
#include "base/util/geometry.h"
#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/treeHelpers.h"
#include "weapons/guns/shot.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::armeria {
namespace {

constexpr double kAimHeight = 25, kFlameAlpha = 0.25;
// kTrackedFrames counts runs of a 1 ms timer, after which a node stops following its target.
constexpr int kTrackedFrames = 100, kBurnSecondsPerPower = 3;
constexpr Vec2 kBoltSize{100, 25};

/// Until the fire catches.
Millis kindlingTime(const Shot& shot) {
    // Grows with the square of the distance: 100 units take 100 ms, 200 take 400 ms and 300 take
    // 900 ms.
    return Millis(0.01 *
                  maths::distanceBetweenVectorsSquared(hero().worldPosition(), shot.target.position()));
}

// Burns longer for a stronger gun: a power of 2 gives 6 seconds.
Entity& burningPointOf(const Shot& shot, Vec2 place) {
    return makeBurningPoint(place, kBurnSecondsPerPower * shot.gun.power());
}

void kindle(Entity& fuel, std::optional<Color> flameColor) {
    // Kindling runs on a timer, so the fuel may have gone since the shot.
    if (!fuel.exists()) return;
    // The passed alpha is replaced by kFlameAlpha; without a colour the fuel keeps its own.
    if (flameColor) fuel.coloreFiamma = flameColor->withAlpha(kFlameAlpha);
    incendia(fuel);
    putOutLater(fuel);
}

/// The zombie, or else the spot that was aimed at.
void kindleTarget(const Shot& shot, std::optional<Color> flameColor = {}) {
    // Zombie and position are asked for when the fire catches, not when the trigger was pulled.
    kindle(shot.zombie() ? *shot.zombie() : burningPointOf(shot, shot.target.position()), flameColor);
}

/// Keeps the node at the muzzle and pointing at the target, while hero and target move.
void trainOnTarget(const Shot& shot, Ref<Node> node) {
    // Captured by value, because the timer goes on after the firing function has returned.
    const auto aim = [shot, node] {
        node->setPosition(aboveHero(kMuzzleHeight));
        // Uses the position set just above, so the order matters.
        node->rotation = angleTo(node->position(), shot.aimPoint(kAimHeight));
    };
    // Aims once right away, so that the node does not wait for the first timer run to reach the
    // muzzle.
    aim();
    util::makeTimer(1ms, aim, kTrackedFrames);
}

Ref<Shape> newBeam(std::string_view picture, Vec2 size, Color tint) {
    const Ref<Shape> beam = newRect(level().mainFrame, 0, 0, size.x, size.y, tint);
    assets().imagePaint(beam, util::getImagePath(picture));
    // Anchored at its left end, so it turns about the muzzle and grows away from it.
    beam->anchorX = 0;
    return beam;
}

// One streak of the proton beam, from muzzle to target. `shot` is taken by value because the
// coroutine is still running after its caller has returned, when a reference could dangle.
Task castBolt(Shot shot, Color tint, bool isFlipped, Millis scrollPeriod) {
    ripetizioneTexture();
    const Ref<Shape> bolt = newBeam("scenes/pavimenti/protonico", {0.1, kBoltSize.y}, tint);
    ripetizioneTextureOff();
    bolt->blendMode = BlendMode::screen;
    const double side = isFlipped ? -1 : 1;
    bolt->fill.scaleY = side;
    // Each period scrolls by one whole picture width, so the endless loop shows no jump. The sign
    // follows the flip.
    transitionFill(bolt, {.x = -side, .time = scrollPeriod, .iterations = kForever});
    trainOnTarget(shot, bolt);
    const auto stretch = [shot, bolt, side] {
        // The lower bound keeps the division below from dividing by zero when hero and target
        // coincide.
        const double length = std::max(0.1, (shot.target.position() - hero().worldPosition()).length());
        bolt->setWidth(length);
        // Keeps the pattern at its own size instead of stretching it: a bolt 200 long gets a scale
        // of 0.5, which fits the 100-wide picture in twice.
        bolt->fill.scaleX = side * kBoltSize.x / length;
    };
    Timer stretching = util::makeTimer(1ms, stretch, kTrackedFrames);

    co_await util::makeTimer(1s);
    // Stopped before the closing transition, which shrinks the width that stretch would otherwise
    // keep resetting.
    stretching.cancel();
    co_await transitionAndRemove(bolt, {.width = 1, .height = 1, .easing = Easing::outCubic});
}

Ref<Effect> newMuzzleFlame() {
    return createEffect(level().mainFrame, "fiammaIncendio",
                        {{"sourcePositionVariancex", 5},
                         {"sourcePositionVariancey", 1},
                         {"maxParticles", 15},
                         {"gravityx", 1000},
                         {"gravityy", 0},
                         {"duration", 0.5}});
}

Ref<Effect> newImpactGlow() {
    return createEffect(level().mainFrame, "greenFire",
                        {{"startColorRed", 1},
                         {"startColorGreen", 0},
                         {"startColorBlue", 1},
                         {"startColorVarianceRed", 0.5},
                         {"startColorVarianceGreen", 0.25},
                         {"startColorVarianceBlue", 0.5},
                         {"startParticleSize", 10},
                         {"finishParticleSize", 1},
                         {"maxParticles", 10},
                         {"sourcePositionVariancex", 1},
                         {"sourcePositionVariancey", 1},
                         {"gravityy", -50}});
}

// Lays three bolts over each other, with different tints and scroll periods, between a flame at
// the muzzle and a glow at the target.
Task showProtonStream(Shot shot) {
    const Ref<Effect> flame = newMuzzleFlame(), glow = newImpactGlow();
    trainOnTarget(shot, flame);
    // Placed once: unlike the flame, the glow does not follow a moving target.
    glow->setPosition(shot.aimPoint(kAimHeight));
    util::makeTimer(20ms, [flame, glow] {
        flame->playEffect();
        glow->playEffect();
    });
    castBolt(shot, {1, 0, 0}, true, 100ms);
    castBolt(shot, {1, 0.5, 0.5}, false, 200ms);
    // Waiting for one bolt is enough, since all three start together and last equally long; the
    // scroll period does not affect their life.
    Task lastBolt = castBolt(shot, {0, 0, 1}, true, 300ms);
    co_await lastBolt;
    co_await util::makeTimer(100ms);
    flame->remove();
    glow->remove();
}

}  // namespace

void fireFlamethrower(const Shot& shot) {
    shot.gun.discharge();
    shot.playReport(1);
    const auto flame = createEffect(level().mainFrame, "fiammaIncendio",
                                    {{"sourcePositionVariancex", 5},
                                     {"sourcePositionVariancey", 5},
                                     {"maxParticles", 150},
                                     {"gravityx", 2000},
                                     {"duration", 0.5},
                                     {"particleLifespan", 0.3}});
    trainOnTarget(shot, flame);
    // At 300 units the delay is 900 ms: the flame shows after 450 ms, and fire and damage follow
    // together at 900 ms.
    const Millis delay = kindlingTime(shot);
    util::makeTimer(delay / 2, [flame] { flame->playEffect(); });
    util::makeTimer(2s, [flame] { flame->remove(); });
    util::makeTimer(delay, [shot] {
        kindleTarget(shot);
        shot.hit();
    });
}

void fireLaser(const Shot& shot) {
    shot.gun.discharge();
    shot.playReport();
    // Sent three times, 100 ms apart, but one shot may hurt only once. The flag is shared by
    // pointer because each beam's callback holds its own copy of the captures; a plain bool would
    // let every beam strike.
    const auto sendBeam = [shot, hasHit = std::make_shared<bool>(false)] {
        // Read anew for each beam, so later beams follow a target that has moved.
        const Vec2 to = shot.aimPoint(kAimHeight);
        const Ref<Shape> beam = newBeam("scenes/pavimenti/laser", {40, 10}, shot.gun.coloreCorrente());
        shot.launch(beam, {.x = to.x, .y = to.y}, [shot, hasHit] {
            if (!std::exchange(*hasHit, true)) shot.hitWithSound();
        });
    };
    util::makeTimer(100ms, sendBeam, 3);
    // The fire keeps its own time, independent of when a beam arrives.
    util::makeTimer(kindlingTime(shot), [shot] { kindleTarget(shot, shot.gun.coloreCorrente()); });
}

void fireProtonGun(const Shot& shot) {
    shot.gun.discharge();
    // Strikes at once, unlike the other two guns; the stream and the later fire play no part in
    // this hit.
    shot.hit();
    shot.playReport(0.85);
    showProtonStream(shot);
    util::makeTimer(kindlingTime(shot), [shot] {
        // Lights a spot at the aim point even when a zombie was the target, whereas kindleTarget
        // would set the zombie itself alight.
        kindle(burningPointOf(shot, shot.aimPoint(kAimHeight)), Color{1, 0, 1});
    });
}

}  // namespace mirefall::armeria
