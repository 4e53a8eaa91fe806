// The flags that only change how an object looks: its lights, its fading and its swaying. And corpses.
#include "base/util/timers.h"
#include "media/images/imgLoader.h"
#include "objects/features/features.h"
#include "platform/core/random.h"
#include "world/decor/levelDecor.h"
#include "world/level.h"
#include "world/light.h"

namespace mirefall::features {
namespace {

constexpr Color kMoonlight{0.8, 0.8, 1};
constexpr double kWindowLightDrop = 70, kTallPicture = 100, kFliesHeight = 40;
constexpr double kFirstSwing = 15, kLeastSwing = 0.5;

void addPanelGlow(Ostacolo& panel) {
    panel.def.set("illumina3", Record{{"img", "scenes/arredi/quadroElettrico4"},
                                      {"color", kWhite},
                                      {"pulsa", true},
                                      {"pulsaAlpha", 0}});
    // A shade lower than the panel, so that it is sorted just in front of it.
    const Ref<Picture> lamps = createNewImage("lib/img/scenes/arredi/quadroElettrico4.png", panel.x(),
                                              panel.y() + 0.1, level().mainFrame);
    lamps->anchorY = 1;
    level().addDecor(lamps);
    transitionFill(lamps, {.r = 0.5,
                           .g = 0.51,
                           .b = 0.5,
                           .time = 3s,
                           .easing = Easing::continuousLoop,
                           .iterations = kForever});
}

// The corners are pushed out in 350 ms, the second one randomly to the left or right, and spring
// back over five seconds. Cancelling first lets a new touch start from wherever the corners are,
// with no older transition pulling at them.
void quiver(Shape& picture) {
    transitions::cancelCorners(&picture);
    transitionCorners(
        &picture, {.x2 = 3 * randomSign(), .y2 = -1, .x3 = 3, .y3 = -2, .time = 350ms}, [&picture] {
            transitionCorners(&picture,
                              {.x2 = 0, .y2 = 0, .x3 = 0, .y3 = 0, .time = 5s, .easing = Easing::outElastic});
        });
}

// A touch sets the picture swinging about its anchor until it comes to rest. Touches during the
// swing are ignored, so it is neither restarted nor doubled.
class Swing {
public:
    explicit Swing(Ostacolo& object) : picture_(*object.node()) {
        object.onContact([this](Entity&, ContactPhase phase) {
            if (phase == ContactPhase::began && !dondolando_) run();
        });
    }

private:
    Task run() {
        // Set before the first wait, so that a second contact arriving within that millisecond
        // cannot start another run.
        dondolando_ = true;
        // `run` is called from the contact handler, and this wait moves the swinging out of that
        // call.
        co_await util::makeTimer(1ms);
        Millis time = 250ms;
        // Every swing goes to the other side and half as far: 15, -7.5, 3.75, -1.875 and 0.9375
        // degrees. The next would be about -0.47, which is under the limit, so there are five. The
        // first starts from the middle and takes half the time of the others, which cross from
        // side to side.
        for (double angle = kFirstSwing * randomSign(); std::abs(angle) >= kLeastSwing; angle /= -2) {
            co_await transition(&picture_, {.rotation = angle, .time = time});
            time = 500ms;
        }
        picture_.rotation = 0;
        dondolando_ = false;
    }

    Node& picture_;
    bool dondolando_ = false;
};

}  // namespace

// The panel, the candles and the window write the same `illumina3` key, in this order, so for an
// object that matches several the window's record is set last. The lights for `illumina` and
// `illumina2` are created directly and can both be present.
void addLights(Ostacolo& object) {
    const Record& entry = object.def;
    const std::string img = entry.text("img", "");
    if (img.find("quadroElettrico2") != std::string::npos ||
        img.find("quadroElettrico3") != std::string::npos)
        addPanelGlow(object);
    if (entry.text("sprite", "") == "candele")
        entry.set("illumina3",
                  Record{{"img", "oggetti/pixelTondo"}, {"color", Color{1, 0.5, 0}}, {"scale", 2}});
    // The same key is read as a flag and as a number: the number is the scale of the light, and 1
    // stands in when there is none.
    if (entry.flag("luceFinestra")) {
        entry.set("illumina3", Record{{"img", "scenes/pavimenti/luceFinestra"},
                                      {"color", Color{0.2, 1, 1}},
                                      {"scale", entry.number("luceFinestra", 1)}});
        object.shiftLuce.y = kWindowLightDrop;
    }

    const auto [x, y] = entry.offset();
    if (entry.flag("illumina"))
        lights::creaLuce({.x = x,
                          .y = y,
                          .color = entry.color("colorIllumina").value_or(kMoonlight),
                          .img = "oggetti/raggio",
                          .follower = &object});
    // Unlike `illumina`, this light takes no colour from the entry.
    if (entry.flag("illumina2"))
        lights::creaLuce({.x = x, .y = y, .color = kMoonlight, .scale = 1.5, .follower = &object});
}

void addFading(Ostacolo& object) {
    const Record& entry = object.def;
    // This flag wins over `sbiadibile` and over the size.
    if (entry.flag("nonSbiadibile")) return;
    const double height = object.height();
    // Without an `h` in the entry the height is subtracted from itself, so a picture counts as
    // tall only when `h` is given. One that is 150 wide and 250 high with `h` 120 has 130 left
    // over and fades; with `h` 160 it has 90 and does not.
    const bool isTall = object.width() > kTallPicture && height - entry.number("h", height) > kTallPicture;
    if (!isTall && !entry.flag("sbiadibile")) return;
    // The band runs from the top of the picture down to its foot: for a foot at y 600 and a height
    // of 250, from 350 to 600.
    object.fading = Fading{.vanishingPointYMin = object.y() - height, .vanishingPointYMax = object.y()};
    level().paretiSbiadibili.push_back(&object);
}

// A hanging object quivers on both phases of a contact, so once when touched and again when let
// go. `Swing` answers only to the beginning. An object with both flags does both.
void addSway(Ostacolo& object) {
    if (object.def.flag("isAppeso"))
        object.onContact([&object](Entity&, ContactPhase) { forEachShape(object.node(), quiver); });
    if (object.def.flag("dondolo")) object.attach<Swing>();
}

void makeCorpse(Ostacolo& object) {
    if (!object.isCadavere) return;
    object.def.set("isSensor", true);
    object.setIsSensor = object.noOmbra = true;
    object.node()->anchorY = 0.5;
    util::makeTimer(100ms, [&object] { object.body().setSensor(true); });
    // The test comes after the sensor is arranged, so a corpse without flies still stops blocking
    // the way.
    if (object.def.flag("noMoschini")) return;

    Entity& flies = levelDecor::moschini(object.x(), object.y() - kFliesHeight, level().mainFrame);
    flies.idx = 1;
    flies.inerme = flies.setIsSensor = true;
    level().oggetti.push_back(&flies);
}

}  // namespace mirefall::features
