// Lamps that flicker, and street lamps.
#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/images/imgLoader.h"
#include "objects/furniture/behaviours.h"
#include "world/level.h"
#include "world/light.h"

namespace mirefall::furniture {
namespace {

constexpr Millis kTick = 100ms;
constexpr Color kBulb{1, 0.9, 0.75}, kSodium{1, 0.75, 0.25};
constexpr double kLanternHeight = 150, kBeamHeight = 50;

class FlickeringLamp {
public:
    FlickeringLamp(Ostacolo& lamp, Node* overlay) : lamp_(lamp), overlay_(overlay) {
        util::makeTimer(
            kTick, [this](TimerEvent event) { tick(event); }, lamp.def.flag("noTremolio") ? 1 : kForever);
    }

private:
    void tick(TimerEvent event) {
        if (!lamp_.exists()) return event.source.cancel();
        if (event.count == 1) {
            const Vec2 offset = lamp_.def.offset();
            lights::creaLuce({.x = offset.x, .y = offset.y, .color = kBulb, .scale = 2, .follower = &lamp_});
        } else if (event.count % period_ == 0) {
            flicker();
            period_ = randomInt(150, 250);
        }
    }

    void flicker() {
        Tween change{.alpha = 1, .time = Millis(40 * randomInt(2, 5)), .iterations = randomInt(3)};
        const bool isLit = overlay_->alpha > 0.5;
        if (oneIn(5))
            change.alpha = isLit ? 0 : 1;
        else
            change.easing = Easing::continuousLoop;
        transition(overlay_, change);
        transition(lamp_.luce, change);
    }

    Ostacolo& lamp_;
    Ref<Node> overlay_;
    int period_ = randomInt(150);
};

}  // namespace

void makeFlickeringLamp(Ostacolo& lamp, const std::string& img) {
    const Ref<Node> unlit = lamp.node();
    Group* both = lamp.standUpGroup();
    both->insert(unlit);
    const Ref<Picture> lit = createNewImage(util::getImagePath(lamp.def.text("img2", img + "A")), 0, 0, both);
    lit->anchorY = 1;
    lamp.luceSempreVisibile = true;
    lamp.attach<FlickeringLamp>(lit);
}

void makeStreetLamp(Ostacolo& lamp) {
    util::makeTimer(kTick, [foot = lamp.def.offset()] {
        lights::creaLuce({.x = foot.x, .y = foot.y - kLanternHeight, .color = kSodium, .moschini = true});
        lights::creaLuce({.x = foot.x, .y = foot.y - kBeamHeight, .color = kSodium, .img = "oggetti/raggio"});
    });
}

}  // namespace mirefall::furniture
