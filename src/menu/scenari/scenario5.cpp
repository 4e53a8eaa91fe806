// Chapter 5: the Christmas-tree farm, gone to mould, with the chapel far off across the fields.
#include "media/treeHelpers.h"
#include "menu/scenari/chapters.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"

namespace mirefall::backdrop {
namespace {

constexpr Millis kBreath = 5000ms;
constexpr Vec2 kMould{-290, 230};  // Where the breathing mould sits, low in the corner.

void distance(Group* grp) {
    fadingSky(grp, {0.49, 0.1, 0.48}, {1, 0, 0.1}, 1, 30000ms);
    fadingSky(grp, {0.5, 0.81, 0.3}, {0, 0, 0.1}, 0, 50000ms);
    // A quarter of the usual size, greyed and half transparent, the chapel reads as far away
    // against the sky behind it.
    Ref<Picture> chapel = standing(grp, "lib/img/scenes/pavimenti/chiesetta2.png", -150, -50, 0.25);
    setFillColor(chapel.get(), kShadowGrey);
    chapel->alpha = 0.5;
}

void woods(Group* grp) {
    // Both ends are included, so this plants eight trees, from -350 to 350.
    for (int x = -350; x <= 350; x += 100) {
        Ref<Picture> tree = standing(grp, "lib/img/scenes/arredi/albero1.png", x, 55, 0.5);
        setFillColor(tree.get(), kShadowGrey);
        tree->alpha = 0.5;
    }
}

void plantation(Group* grp, bool hangersOn) {
    struct Fir {
        double x;
        std::string_view picture;
    };
    static constexpr std::string_view kTall = "lib/img/scenes/arredi/alberoNatale.png",
                                      kWide = "lib/img/scenes/arredi/alberoNatale2.png";
    // No fir stands at x 0, which leaves a gap of 200 units in the middle between the trees at
    // -100 and 100.
    for (const Fir& fir : {Fir{-300, kWide}, Fir{-200, kWide}, Fir{-100, kTall}, Fir{100, kWide},
                           Fir{200, kTall}, Fir{300, kTall}}) {
        Ref<Picture> tree = standing(grp, fir.picture, fir.x, 75, 1.5);
        setFillColor(tree.get(), kShadowGrey);
    }
    // The fog comes after the firs and veils them, while the figures added below stand in front of
    // it.
    fog(grp);
    if (hangersOn) {
        figure(grp, "chr_zura3C.png", "stay", -250, 58, {.scale = 0.9, .flip = true});
        figure(grp, "chr_zura4.png", "stay", 250, 58, {.scale = 0.9});
    }
}

// The two groups use nearly the same places, such as -105 and -110, so they would overlap if both
// flags were set. build() takes the flags from two different levels, 4 and 18.
void holdOuts(Group* grp, bool hangersOn, bool bossesBack) {
    if (hangersOn) {
        figure(grp, "chr_zura.png", "stay", -160, 64, {.scale = 1.1});
        figure(grp, "chr_zura2.png", "stay", -105, 62, {.scale = 1.1});
        figure(grp, "chr_zura3A.png", "stay", 120, 63, {.scale = 1.1, .flip = true});
        figure(grp, "chr_zura3B.png", "stay", 170, 64, {.scale = 1.1, .flip = true});
    }
    if (bossesBack) {
        figure(grp, "chr_maulke2.png", "stay", -40, 50, {.scale = 1.2});
        standing(grp, "lib/img/scenes/arredi/muffa4.png", -40, 64, 1.5);
        figure(grp, "zombie_zuduzi2.png", "stay", -110, 64, {.scale = 1.2});
        figure(grp, "chr_tarnic.png", "stay2", 40, 64, {.scale = 1.2, .flip = true});
        figure(grp, "chr_prete.png", "keepAttacking", 100, 64, {.scale = 1.2, .flip = true});
    }
}

void clearing(Group* grp) {
    floorBelow(grp, "lib/img/scenes/pavimenti/muffa.png", 60, screen::height, {192, 128}, 2000)
        ->setFillColor({0.59, 0.38, 0.27});
    Ref<Shape> roots =
        floorBelow(grp, "lib/img/scenes/arredi/muffaRamo.png", 60, screen::height, {138, 148}, 2000);
    // Half transparent, so the mould floor laid first over the same area shows through between the
    // roots.
    roots->alpha = 0.5;
    roots->setFillColor({0.9, 0.8, 0.7});
    // The three cover 650, 850 and 750 units in 60, 80 and 60 s, about 10.8, 10.6 and 12.5 units a
    // second, so their spacing keeps changing.
    walker(grp, "zombie_30.png", -150, 500, 110, 60000ms, 1.3);
    walker(grp, "zombie_36.png", -350, 500, 116, 80000ms, 1.3);
    walker(grp, "zombie_37.png", -250, 500, 122, 60000ms, 1.3);
    figure(grp, "chr_ashok.png", "stay", -310, 175, {.scale = kFriendScale});
    figure(grp, "chr_nadia.png", "stay", -225, 180, {.scale = kFriendScale});
    figure(grp, "chr_raroruza.png", "stay", -140, 185, {.scale = kFriendScale});
    figure(grp, "chr_larsen.png", "stay", 145, 185, {.scale = kFriendScale, .flip = true});
    figure(grp, "chr_zevoz.png", "stayDes", 230, 180, {.scale = kFriendScale, .flip = true});
    picture(grp, "lib/img/scenes/arredi/sangue0.png", 60, 215, 2);
    if (done(5, 15)) figure(grp, "chr_damon.png", "stay", 315, 176, {.scale = kFriendScale, .flip = true});
}

void growth(Group* grp) {
    standing(grp, "lib/img/scenes/arredi/muffa1.png", -330, 235, 2);
    // One of the two pictures of the child is drawn, in almost the same place, depending on level
    // 20 of the chapter.
    if (done(5, 20))
        figure(grp, "chr_bambinoMostro.png", "stay", 80, 118, {.scale = kFriendScale, .flip = true});
    else
        figure(grp, "chr_bambino.png", "stay", 75, 100, {.flip = true, .grey = true});
}

void breathing(Group* grp) {
    Ref<Picture> mould = standing(grp, "lib/img/scenes/arredi/muffa3.png", kMould.x, kMould.y, 3);
    // The mould swells from scale 3 to 3.1 and back within each run of 5 s. It repeats without an
    // end of its own and stops when free() cancels the transitions.
    transition(mould.get(),
               {.scale = 3.1, .time = kBreath, .easing = Easing::continuousLoop, .iterations = kForever});
    // The effect is placed in screen coordinates, whereas standing() was given an offset from the
    // centre, so the centre is added here. The spores rise from 30 units above the mould's own
    // point, at an offset of -290, 200.
    createEffect(grp, "spore",
                 {{"startParticleSize", 15},
                  {"startParticleSizeVariance", 10},
                  {"sourcePositionVariancex", 50},
                  {"sourcePositionVariancey", 50}})
        ->setPosition(screen::centerX + kMould.x, screen::centerY + kMould.y - 30);
    // Comes last in the front layer, so it also covers the mould and its spores.
    darkness(grp, 3, 2);
}

}  // namespace

// The 8 matches the highest layer number used in build().
Scenario5::Scenario5() : Layered(604, 1.5, 8, {0.51, 0.751, 0.3}) {}

void Scenario5::build() {
    // Read once and handed to both plantation() and holdOuts(), so the chr_zura figures of the two
    // layers appear and leave together. Progress is looked up while building, so a level finished
    // later shows only after the next build.
    const bool hangersOn = !done(5, 4);
    distance(layer(1));
    woods(layer(2));
    plantation(layer(3), hangersOn);
    holdOuts(layer(4), hangersOn, done(5, 18));
    clearing(layer(5));
    growth(layer(6));
    standing(layer(7), "lib/img/scenes/menu/3/ragnatela.png", 250, -120, 2);
    breathing(layer(8));
}

}  // namespace mirefall::backdrop
