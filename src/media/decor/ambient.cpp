/*
 * Builds background pictures and, for fireflies and drops, starts one looping coroutine per node.
 * Each coroutine holds its own reference to the node, checks before every turn that it is still
 * live, and awaits a transition before choosing the next move. The flies are a single sprite and
 * need no loop here.
 */
#include "media/decor/ambient.h"

#include "base/assets/bundleReader.h"
#include "base/util/timers.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"

namespace mirefall::imgLoader {
namespace {

/// A random step along one axis, turned back towards the middle when `position` is beyond `limit`.
double stepWithin(double position, double limit, int reach) {
    const int step = randomInt(-reach, reach);
    // Past the limit only the sign is forced: at -260 with a limit of 250, a step of -30 becomes
    // 30.
    if (position < -limit) return std::abs(step);
    return position > limit ? -std::abs(step) : step;
}

Task keepWandering(Ref<Image> firefly, int number) {
    co_await util::makeTimer(100ms * number);
    while (isLive(firefly)) {
        // Dividing the limits by the group's scale keeps the swarm's area the same in the parent's
        // coordinates: at scale 2 they are 125 and 25.
        const double scale = std::abs(firefly->parent()->xScale);
        const Vec2 step{stepWithin(firefly->x(), 250 / scale, 50), stepWithin(firefly->y(), 50 / scale, 20)};
        const Vec2 goal = firefly->position() + step;
        firefly->fill.color.a = 1;
        transitionFill(firefly, {.a = 0, .time = 20ms, .delay = 1000ms * randomInt(4)});
        const Tween drift{
            .x = goal.x, .y = goal.y, .time = 200ms * randomInt(25, 50), .delay = 50ms * randomInt(10)};
        co_await transition(firefly, drift);
    }
}

// The way down is added to y as it is at the call, so the second of two awaited trickles goes on
// where the first ended.
Transition trickle(Shape* drop, double alpha) {
    return transition(
        drop, {.y = drop->y() + 20 * randomInt(5, 10), .alpha = alpha, .time = 1000ms * randomInt(10)});
}

Task keepRunningDown(Ref<Shape> drop) {
    while (isLive(drop)) {
        drop->setScale(randomInt(2) / 2.0);
        assets().imagePaint(drop, concat("lib/img/oggetti/waterDrop", randomInt(3), ".png"));
        drop->alpha = 0;
        drop->setY(screen::centerY - 100 + 20 * randomInt(5));
        co_await trickle(drop, 0.2);
        co_await trickle(drop, 0);
    }
}

}  // namespace

Ref<Group> lucciole(double x, double y, Group* grp, int count) {
    const Ref<Group> swarm = newGroup(grp, x, y);
    for (int number = 1; number <= count; ++number) {
        // A start may lie outside the limits, and `keepWandering` then leads it back: firefly 8
        // begins 400 to one side.
        const Vec2 start{50.0 * number * randomSign(), static_cast<double>(randomInt(-140, 140))};
        const Ref<Image> firefly =
            assets().newImage(swarm, "lib/img/oggetti/pixelTondo4.png", start.x, start.y);
        firefly->setScale(0.01);
        firefly->setFillColor({0.75, 1, 0.68});
        transition(firefly,
                   {.scale = 0.1, .time = 500ms, .easing = Easing::continuousLoop, .iterations = kForever});
        keepWandering(firefly, number);
    }
    return swarm;
}

Ref<SmartSprite> moschini(double x, double y, Group* grp) {
    const Ref<SmartSprite> flies = newSmartSprite("moschini.png", "go", grp, x, y + 10);
    flies->anchorY = 0.5;
    return flies;
}

Ref<Group> waterDrops(Group* grp) {
    constexpr int kDrops = 10;
    constexpr double kSize = 20, kSpacing = 40;
    const Ref<Group> drops = newGroup(grp);
    // The centres run from -180 for i = 0 to 180 for i = 9, measured from the middle of the
    // screen.
    for (int i = 0; i < kDrops; ++i)
        keepRunningDown(
            newRect(drops, screen::centerX + kSpacing * (i - (kDrops - 1) / 2.0), 0, kSize, kSize));
    return drops;
}

}  // namespace mirefall::imgLoader
