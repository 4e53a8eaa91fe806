// Pillows and boxes, which hurt nobody and land in a puff of feathers or dust.
#include "platform/core/random.h"
#include "platform/time/task.h"
#include "platform/time/transition.h"
#include "weapons/kinds/kinds.h"
#include "weapons/weapon.h"

namespace mirefall::armi {
namespace {

// A burst weapon sends out 10 batches of 7, or 70 flecks, and any other a single batch of 7.
constexpr int kFlecksPerBatch = 7, kBatchesWhenBurst = 10;

Ref<Shape> newFeather(Group* layer, Vec2 at) {
    const Ref<Shape> feather = newCircle(layer, at.x, at.y, randomInt(2, 5));
    feather->yScale = 0.3;
    return feather;
}

Ref<Shape> newSpeck(Group* layer, Vec2 at) {
    return newRect(layer, at.x, at.y, 2, 2);
}

// The end values are worked out from the fleck as it stands at the call, so the next swing must
// wait for this one to finish. A fleck turned to 90 ends at -90, mirrored.
Transition swing(Shape* fleck, Vec2 by, Millis time) {
    fleck->setFillColor(Color::grey(randomInt(3, 10) / 10.0));
    return transition(fleck, {.x = fleck->x() + by.x,
                              .y = fleck->y() + by.y,
                              .xScale = -fleck->xScale,
                              .rotation = -fleck->rotation,
                              .alpha = fleck->alpha - 0.2,
                              .time = time});
}

/// Shoots up, and sinks in ever narrower swings.
Task flutter(Ref<Shape> fleck) {
    int swings = randomInt(3, 5);
    const double rise = randomInt(50, 60);
    // Fewer swings are slower ones: the factor is 4 for 3 swings and 3 for 4.
    Millis time = 100ms * randomInt(5) * (7 - swings);
    const double spread = randomInt(2, 5) * 2 * swings;
    const double side = randomSign();
    fleck->xScale = randomSign();
    co_await swing(fleck, {spread * side, -rise}, time);
    // With 3 swings the count inside the loop reads 2, 1 and 0, so the fleck drifts 8, 4 and at
    // last 0 sideways.
    while (swings-- > 0) {
        time += 20ms;
        // The sign of xScale, which swing has just turned round, sends the fleck to the other
        // side.
        const Vec2 by{4 * swings * fleck->xScale, static_cast<double>(randomInt(15))};
        co_await swing(fleck, by, time);
    }
    fleck->remove();
}

void puff(const Weapon& weapon, Ref<Shape> (*newFleck)(Group*, Vec2)) {
    const int batches = weapon.isRotto ? kBatchesWhenBurst : 1;
    for (int batch = 1; batch <= batches; ++batch) {
        for (int i = 1; i <= kFlecksPerBatch; ++i) {
            // The first batch starts 8 to the left of the weapon and the tenth 10 to its right.
            const Vec2 offset{2.0 * batch - 10, i - 15.0 - randomInt(10)};
            const Ref<Shape> fleck = newFleck(level().mainFrame, weapon.position() + offset);
            fleck->rotation = randomInt(360);
            fleck->toBack();
            flutter(fleck);
        }
    }
}

}  // namespace

void creaCuscino(Weapon& weapon) {
    weapon.nonRuotare = true;
    weapon.onAfterUsed = [&weapon] {
        weapon.noOmbra = true;
        puff(weapon, newFeather);
    };
}

void creaScatolone(Weapon& weapon) {
    weapon.nonRuotare = true;
    weapon.onAfterUsed = [&weapon] {
        // Read when the hook runs, not when it is set, so it sees whether the box has broken by
        // then.
        if (weapon.isRotto) weapon.noOmbra = true;
        puff(weapon, newSpeck);
    };
}

}  // namespace mirefall::armi
