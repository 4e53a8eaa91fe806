// Chapter 3: a corridor of the hospital at visiting hours, under neon light.
#include "media/treeHelpers.h"
#include "menu/scenari/chapters.h"
#include "platform/display/screen.h"
#include "platform/system/device.h"

namespace mirefall::backdrop {
namespace {

constexpr Color kNeon{0.5, 0.7, 1};
// Shared by the glows inside the light snapshot and the lamps drawn over it, so each lamp keeps
// its glow at the same x, one at -170 and one at 170 from the centre.
constexpr double kNeonX = 170;

void corridorEnd(Group* grp) {
    sky(grp, {0.9, 0.93, 0.28}, {0.1, 0.2, 0.41}, true);
    fullScreen(grp, "lib/img/scenes/menu/3/bg.png", {300, 380});
    figure(grp, "portaZombi.png", "trema", 150, 60, {.scale = 1.3});
}

void corridor(Group* grp) {
    floorBelow(grp, "lib/img/scenes/pavimenti/piastrelle2.png", 60, screen::height, {32, 16}, 5000)
        ->setFillColor({0.63, 0.53, 0.43});
    picture(grp, "lib/img/scenes/arredi/sangue4.png", -60, 150, 2);
    picture(grp, "lib/img/scenes/arredi/sangue0.png", 230, 100, 2);
    standing(grp, "lib/img/scenes/menu/3/arredi.png", -190, 78);
    // The two walkers cross in opposite directions, each covering 850 units in 60 s (-350 to 500
    // and 350 to -500).
    walker(grp, "zombie_4.png", -350, 500, 70, 60000ms);
    walker(grp, "zombie_5.png", 350, -500, 74, 60000ms);
    figure(grp, "chr_tarnic.png", done(3, 9) ? "stay2" : "stay", 95, 90, {.scale = 1.2});
    // Either the zombie or chr_scienziato takes the spot at -100, 92, so the two are not drawn
    // together.
    if (done(3, 12))
        figure(grp, "zombie_20.png", "stay1", -100, 92, {.scale = 1.2});
    else
        figure(grp, "chr_scienziato.png", "stay", -100, 92, {.scale = 1.2, .flip = true});
    ceilingAbove(grp, "lib/img/scenes/pavimenti/piastrelle13.png", -60, screen::height, {32, 16}, 4000);
}

void ward(Group* grp) {
    standing(grp, "lib/img/scenes/arredi/carrelloInserviente2.png", -300, 150, 1.5);
    standing(grp, "lib/img/scenes/arredi/carrelloInserviente.png", 300, 170, 1.5);
    // Somebody lies beyond the trolley: only his shadow shows on the tiles.
    Ref<SmartSprite> lying = figure(grp, "zombie_1.png", "stay1", -250, 190, {.scale = 1.5});
    lying->rotation = 90;
    lying->yScale = 0.6;
    setFillColor(lying.get(), kBlack);
    lying->alpha = 0.5;
    figure(grp, "zombie_3.png", "stay", 350, 185, {.scale = 2, .flip = true});
    figure(grp, "chr_raroruza.png", "stay", -140, 165, {.scale = kFriendScale});
    figure(grp, "chr_zevoz.png", "stayDes", -225, 175, {.scale = kFriendScale});
    figure(grp, "chr_larsen.png", done(3, 9) ? "stay" : "famiglia", 170, 170,
           {.scale = kFriendScale, .flip = true});
}

}  // namespace

// The 5 matches the highest number build() passes to layer(), so another layer means raising it
// too.
Scenario3::Scenario3() : Layered(602, 1.5, 5, {0.75, 0.5, 1}) {}

void Scenario3::build() {
    corridorEnd(layer(1));
    corridor(layer(2));
    ward(layer(3));

    Group* lights = layer(4);
    light = newSnapshot(lights, screen::width * 2, screen::height);
    light->setPosition(screen::center);
    // Multiplying darkens whatever was drawn behind the snapshot, which covers layers 1 to 3. The
    // lamps and the web come later and keep their own colours.
    light->blendMode = BlendMode::multiply;
    Group* inside = light->group();
    // The snapshot's origin is its centre: what it holds is placed from there.
    newRect(inside, 0, 0, screen::width * 2, screen::height, {0.55, 0.58, 0.7});
    Ref<Picture> dark = createNewImage("lib/img/oggetti/buio.png", 0, 0, inside);
    dark->setSize(screen::width / 2, screen::height / 2);
    // Half the screen scaled by 3 and 2 ends up one and a half screens wide and exactly one screen
    // high.
    dark->setScale(3, 2);
    for (const double x : {-kNeonX, kNeonX}) {
        Ref<Picture> glow = createNewImage("lib/img/scenes/arredi/neonA.png", x, -40, inside);
        glow->setScale(2, 1.75);
        // Screen blending brightens the dim rectangle and the dark picture inside the snapshot, so
        // the multiply takes less away there and the corridor looks lit around the lamps.
        glow->blendMode = BlendMode::screen;
        glow->setFillColor(kNeon);
    }
    for (const double x : {-kNeonX, kNeonX})
        picture(lights, "lib/img/scenes/arredi/neon.png", x, -128, 1.5)->setFillColor(kNeon);

    Ref<Picture> web = createNewImage("lib/img/scenes/menu/3/ragnatela.png", screen::centerX, 0, layer(5));
    web->setAnchor(0.5, 0);
    web->setSize(screen::width, screen::height);
    // The negative x scale mirrors the web without changing its size.
    web->setScale(-1, 1);
    setFillColor(web.get(), kShadowGrey);
    web->alpha = 0.7;

    // The snapshot shows a rendered picture of its group, so it is redrawn once everything has
    // been placed inside.
    light->invalidate();
    // The picture is drawn again when the app comes back from the background. The handler captures
    // this object, so its handle is kept for teardown() to remove it.
    onResume_ = device::events().resumed.add([this] {
        if (isLive(light.get())) light->invalidate();
    });
}

void Scenario3::teardown() {
    // The handle is zeroed as it is handed over, so a later build() starts with a fresh one and
    // the old one is not used again.
    device::events().resumed.remove(std::exchange(onResume_, 0));
    light = nullptr;
}

}  // namespace mirefall::backdrop
