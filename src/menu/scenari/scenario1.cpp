// Chapter 1: the dark front room of the lodging house, on the first night.
#include "media/treeHelpers.h"
#include "menu/scenari/chapters.h"
#include "platform/time/transition.h"

namespace mirefall::backdrop {
namespace {

constexpr double kWallBase = 60;  // Where the wall meets the floor.
constexpr double kFigureScale = 1.25;
constexpr Millis kFlicker = 500ms;

void wall(Group* grp) {
    fullScreen(grp, {0.1, 0.05, 0.08});
    band(grp, "lib/img/scenes/pavimenti/carta.png", kWallBase, 150, {120, 150})
        ->setFillColor({0.743, 0.63, 1});
    for (const double x : {-100.0, 100.0}) picture(grp, "lib/img/scenes/pavimenti/finestra.png", x, -20, 1.5);
    const double doorX = 250;
    standing(grp, "lib/img/scenes/porta/porta5.png", doorX, kWallBase, 1.5);
    // The leaf hangs on the frame's left edge, a little open.
    Ref<Picture> leaf = standing(grp, "lib/img/scenes/porta/anta5.png", doorX - 28.5, kWallBase, 1.5);
    leaf->setAnchor(0, 1);
    leaf->xScale = 1.2;
}

/// A long shadow thrown away from the lamp: the figure again, upside down, flat and slanted.
void longShadow(Group* grp, std::string_view sheet, std::string_view seq, double x, double y, double slant) {
    Ref<SmartSprite> shadow = figure(grp, sheet, seq, x, y, {.scale = kFigureScale});
    shadow->yScale = -kFigureScale / 4;
    setFillColor(shadow.get(), kBlack);
    shadow->alpha = 0.5;
    shadow->strato1()->path.x2 = slant;
    shadow->strato1()->path.x3 = slant;
}

void room(Group* grp) {
    floorBelow(grp, "lib/img/scenes/pavimenti/piastrelle2.png", kWallBase, 150, {32, 16}, 2000)
        ->setFillColor({0.3, 0.3, 0.43});
    Ref<Shape> dirt = floorBelow(grp, "lib/img/oggetti/prato.png", kWallBase, 150, {128, 64}, 2000);
    dirt->alpha = 0.25;
    picture(grp, "lib/img/scenes/arredi/tappeto.png", 0, 125, 1.5);

    longShadow(grp, "zombie_1.png", "stay1", -330, 105, -60);
    figure(grp, "zombie_1.png", "stay1", -330, 105, {.scale = kFigureScale});

    // The chairs by the table, and the shadow of the nearer one.
    Ref<Picture> chairShadow = standing(grp, "lib/img/scenes/menu/1/sedia.png", -178, 150, 1.5);
    setFillColor(chairShadow.get(), kBlack);
    chairShadow->alpha = 0.4;
    chairShadow->yScale = -0.35;
    chairShadow->path.x1 = -30;
    chairShadow->path.x4 = -30;
    standing(grp, "lib/img/scenes/menu/1/sedia2.png", 150, 135, 1.5);
    standing(grp, "lib/img/scenes/menu/1/sedia.png", -175, 150, 1.5);

    figure(grp, "chr_bambino.png", "stay", -250, 118, {.scale = kFigureScale, .flip = true, .grey = true});
    if (!done(1, 15)) figure(grp, "chr_giornalista.png", "stay", -130, 140, {.scale = kFigureScale});
    figure(grp, done(1, 7) ? "zombie_portantino.png" : "chr_portantino.png", "stay", 190, 150,
           {.scale = kFigureScale, .flip = true});
    figure(grp, done(1, 18) ? "zombie_zuduzi2.png" : "zombie_zuduzi.png", "stay", 300, 112,
           {.scale = kFigureScale, .flip = true, .grey = true});
}

void light(Group* grp) {
    for (const double x : {-100.0, 100.0}) {
        Ref<Picture> glow = picture(grp, "lib/img/oggetti/pixelTondo.png", x, -20, 2);
        glow->blendMode = BlendMode::multiply;
        glow->setFillColor({0.55, 0.6, 0.9});
    }
    Ref<Picture> lamp = picture(grp, "lib/img/oggetti/pixelTondo.png", 150, 40, 3);
    lamp->blendMode = BlendMode::screen;
    lamp->setFillColor({1, 0.8, 0.5, 0.25});
    darkness(grp);
    // Moonlight through the left window, wavering as the clouds pass.
    Ref<Picture> screenGlow = picture(grp, "lib/img/oggetti/pixelTondo.png", -100, -10, 2);
    screenGlow->blendMode = BlendMode::screen;
    screenGlow->setFillColor({0.5, 0.8, 0.75, 0.5});
    transition(screenGlow.get(),
               {.alpha = 0.95, .time = kFlicker, .easing = Easing::continuousLoop, .iterations = kForever});
}

}  // namespace

Scenario1::Scenario1() : Layered(600, 1.25, 3, {0.751, 0.5, 0.25}) {}

void Scenario1::build() {
    wall(layer(1));
    room(layer(2));
    light(layer(3));
}

}  // namespace mirefall::backdrop
