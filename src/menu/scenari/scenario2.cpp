// Chapter 2: the high street burning at night, in the rain.
#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/treeHelpers.h"
#include "menu/scenari/chapters.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"

namespace mirefall::backdrop {
namespace {

constexpr Millis kCrawlEvery = 2000ms;
// Pause and move take 1000 ms together, which must stay below kCrawlEvery: each step is then
// finished before the next one reads the hand's position.
constexpr Millis kCrawlPause = 500ms, kCrawlMove = 500ms;
constexpr double kCrawlStep = 20;
constexpr double kOffEdge = 50;
// The wait counts from the stain's creation, so a stain is gone after 10 seconds. With a new one
// every 2 seconds, about five lie on the road at once.
constexpr Millis kStainIn = 2000ms, kStainStays = 5000ms, kStainOut = 5000ms;

void town(Group* grp) {
    sky(grp, {0.9, 0.1, 0.8}, {0.1, 0, 0.1}, true);
    createEffect(grp, "fumo",
                 {{"maxParticles", 10},
                  {"sourcePositionVariancex", 250},
                  {"blendFuncSource", 0},
                  {"particleLifespan", 20},
                  {"startColorAlpha", 0.5},
                  {"gravityy", -20},
                  {"startParticleSize", 400}})
        ->setPosition(screen::centerX, screen::centerY + 100);
    band(grp, "lib/img/scenes/menu/2/bg.png", 60, 150, {500, 150});
    createEffect(grp, "fiammaIncendio",
                 {{"sourcePositionVariancex", 50}, {"sourcePositionVariancey", 20}, {"maxParticles", 100}})
        ->setPosition(screen::centerX + 50, screen::centerY + 50);
    Ref<Picture> blaze = standing(grp, "lib/img/scenes/menu/2/incendio1.png", 40, 70);
    blaze->setSize(screen::width, screen::height);
    // The size was just set to the screen's, so these factors make the blaze 1200 by 320 units
    // whatever the screen measures.
    blaze->setScale(1200 / screen::width, 320 / screen::height);
}

void houses(Group* grp) {
    standing(grp, "lib/img/scenes/menu/2/casa7.png", -330, 50, 2);
    standing(grp, "lib/img/scenes/menu/2/casa8.png", -190, 45);
    standing(grp, "lib/img/scenes/menu/2/casaAlbero2A.png", -90, 42);
}

void kerb(Group* grp) {
    standing(grp, "lib/img/scenes/menu/2/paloLuce.png", -150, 44, 1.5);
    standing(grp, "lib/img/scenes/menu/2/auto.png", 200, 46, 1.1);
}

void street(Group* grp) {
    figure(grp, "zombie_8.png", "stay", 85, 44, {.scale = 1.2, .flip = true, .grey = true});
    figure(grp, "zombie_6.png", "stay", 300, 42, {.scale = 1.2, .flip = true, .grey = true});
    // The two walkers keep nearly the same pace: 650 units in 60 seconds and 850 in 80 are both
    // close to 11 a second.
    walker(grp, "zombie_1.png", -150, 500, 42, 60000ms, 1.2);
    walker(grp, "zombie_2.png", -350, 500, 40, 80000ms, 1.2);
    // Added after the zombies and starting at 35, the verge hides the lowest few units of feet
    // that stand at 40 to 44, so they seem to walk behind its edge.
    bandFrom(grp, kVerge, 35, screen::height / 2, {500, 200});
    fog(grp);
}

void survivors(Group* grp) {
    // This survivor is in the street until level 3 is done. The sheet lies in a subfolder, so the
    // catalogue name is passed separately.
    if (!done(2, 3))
        figure(grp, "superstiti/chr_superstiteZuvuza.png", "stay", -80, 60, {.scale = 1.2, .flip = true},
               "chr_superstiteZuvuza.png");
    // Finishing level 18 sets a zombie before the priest and moves him a little to the right,
    // turned round to fight it.
    if (done(2, 18)) {
        figure(grp, "zombie_15.png", "stay1", -275, 62, {.scale = 1.2});
        figure(grp, "chr_prete.png", "keepAttacking", -215, 60, {.scale = 1.2, .flip = true});
    } else {
        figure(grp, "chr_prete.png", "normale", -230, 60, {.scale = 1.2});
    }
    standing(grp, "lib/img/scenes/menu/2/casaAlbero2.png", 320, 62, 2);
    bandFrom(grp, kVerge, 50, 100, {500, 100});
}

void friends(Group* grp) {
    figure(grp, "chr_raroruza.png", "stay", -140, 112, {.scale = kFriendScale});
    figure(grp, "chr_zevoz.png", done(2, 19) ? "armaOff" : "sano", 130, 112,
           {.scale = kFriendScale, .flip = true});
    Ref<Shape> verge = bandFrom(grp, kVerge, 100, 100, {500, 100});
    // The band is anchored at its top, so 100 units grow to 250 downwards from the same edge. The
    // negative width mirrors the texture, so it does not line up with the verges behind it.
    verge->setScale(-2.5, 2.5);
    verge->setFillColor(kShadowGrey);
}

void rain(Group* grp) {
    const double w = screen::width, h = screen::height;
    createEffect(grp, "pioggiaVerticale",
                 {{"sourcePositionVariancex", w / 2}, {"sourcePositionVariancey", h}, {"maxParticles", 500}})
        ->setPosition(screen::centerX, screen::centerY - 200);
    struct Ripples {
        double y, alpha, spread;
        double count;
        double from, to;
    };
    // Depth comes from the numbers: lower on the screen, the rings are fewer and larger, from 100
    // of size 5 to 20 at y 80 to 5 of size 50 to 200 at y 200.
    for (const Ripples& r : {Ripples{80, 0.25, 20, 100, 5, 20}, Ripples{130, 0.15, 20, 20, 15, 100},
                             Ripples{200, 0.15, 40, 5, 50, 200}}) {
        Ref<Effect> rings = createEffect(grp, "pioggiaCerchi",
                                         {{"sourcePositionVariancex", w / 2},
                                          {"sourcePositionVariancey", r.spread},
                                          {"maxParticles", r.count},
                                          {"startParticleSize", r.from},
                                          {"finishParticleSize", r.to}});
        rings->setPosition(screen::centerX, screen::centerY + r.y);
        rings->alpha = r.alpha;
    }
    createEffect(grp, "schizziPioggia",
                 {{"sourcePositionVariancex", w / 2}, {"sourcePositionVariancey", 100}, {"maxParticles", 50}})
        ->setPosition(screen::centerX, screen::centerY + 150);
}

}  // namespace

Scenario2::Scenario2() : Layered(601, 1.5, 7, {0.51, 0.51, 0}) {}

void Scenario2::build() {
    town(layer(1));
    houses(layer(2));
    kerb(layer(3));
    street(layer(4));
    survivors(layer(5));
    friends(layer(6));

    Group* front = layer(7);
    darkness(front);
    // The bush and the hand are kept in members because crawl() raises them again at every step;
    // both must exist before it is first called.
    bush_ = standing(front, "lib/img/scenes/menu/2/cespuglio.png", -330, 205, 2);
    setFillColor(bush_.get(), kShadowGrey);
    hand_ = figure(front, "mano.png", "stay", 0, 178, {.scale = 2, .grey = true});
    rain(front);

    // The same object can be built again after free(), and 0 makes the new hand choose its
    // direction afresh.
    step_ = 0;
    crawl();
    // Kept in tmr, which release() stops before the layers go. The timer first fires after 2
    // seconds, hence the direct call above.
    tmr = util::makeTimer(
        kCrawlEvery, [this] { crawl(); }, kForever);
}

void Scenario2::crawl() {
    // The hand can be removed while a call is still due, and everything below needs it.
    if (!isLive(hand_.get())) return;
    SmartSprite* hand = hand_.get();
    // The picture faces left: a negative scale turns it to the right.
    if (step_ == 0 || hand->x() < screen::minX - kOffEdge) {
        hand->xScale = -2;
        step_ = static_cast<int>(kCrawlStep);
        // The stain's right edge is placed 20 units left of the hand, behind it on its way to the
        // right.
        stainOffset_ = -20;
    } else if (hand->x() > screen::maxX + kOffEdge) {
        // Past the right edge the hand turns back. If it is still outside at the next call, the
        // same values are set again, which changes nothing.
        hand->xScale = 2;
        step_ = -static_cast<int>(kCrawlStep);
        stainOffset_ = 75;
    }
    hand->play("walk");
    // The callback holds its own reference, so the hand outlives the 1000 ms until it is told to
    // stay.
    const Ref<SmartSprite> held = hand_;
    transition(hand, {.x = hand->x() + step_, .time = kCrawlMove, .delay = kCrawlPause},
               [held] { held->play("stay"); });

    Group* front = layer(7);
    // The move begins only after its pause, so x is still the place the hand is about to leave,
    // and the stain marks the start of the step.
    Ref<Picture> stain =
        createNewImage("lib/img/scenes/arredi/sangue5.png", hand->x() + stainOffset_, hand->y() - 10, front);
    stain->setAnchor(1, 0.5);
    stain->setScale(2, 2 * util::randomPN());
    setFillColor(stain.get(), kShadowGrey);
    stain->alpha = 0;
    transition(stain.get(), {.alpha = 1, .time = kStainIn});
    // Both transitions drive alpha but do not overlap: the first ends at 2000 ms and this one
    // begins at 5000.
    transitionAndRemove(stain.get(), {.alpha = 0, .time = kStainOut, .delay = kStainStays});

    // The new stain was added on top. Raising the hand and then the bush gives the order stain,
    // hand, bush, so the hand passes over its trail and behind the leaves; swapping the two calls
    // would put it in front of the bush.
    hand->toFront();
    bush_->toFront();
}

}  // namespace mirefall::backdrop
