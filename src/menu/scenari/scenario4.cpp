// Chapter 4: the allotments by the aqueduct, under a sky that keeps changing its mind.
#include "base/assets/bundleReader.h"
#include "media/decor/ambient.h"
#include "media/treeHelpers.h"
#include "menu/scenari/chapters.h"
#include "platform/display/screen.h"

namespace mirefall::backdrop {
namespace {

constexpr int kFireflies = 10;

// The moving sky is two fading skies laid over each other. Their times of 30 s and 50 s differ, so
// their changes fall together only every 150 s, five runs of one and three of the other.
void skyline(Group* grp, bool still) {
    if (still) {
        sky(grp, {0.49, 0.1, 0.48}, {1, 0, 0.1});
    } else {
        fadingSky(grp, {0.49, 0.1, 0.48}, {1, 0, 0.1}, 1, 30000ms);
        fadingSky(grp, {0.49, 0.81, 0.148}, {1, 0, 0.1}, 0, 50000ms);
    }
    band(grp, "lib/img/scenes/arredi/albero1.png", 100, 213, {163, 213});
}

void yard(Group* grp, bool empty) {
    figure(grp, "zombie_22.png", "stay", -60, 44, {.scale = 1.2, .grey = true});
    figure(grp, "zombie_13.png", "stay", 240, 42, {.scale = 1.2, .flip = true, .grey = true});
    // Pairs with the opposite test in garden(): with empty false, exactly one of chr_maulke2 here
    // and chr_maulke there is drawn, both at x 110. With empty true neither is.
    if (!empty && done(4, 20)) {
        figure(grp, "chr_maulke2.png", "stay", 110, 36, {.scale = 1.2});
        standing(grp, "lib/img/scenes/arredi/muffa4.png", 110, 46, 1.5);
    }
    walker(grp, "zombie_20.png", -150, 500, 42, 60000ms, 1.2);
    walker(grp, "zombie_29.png", -350, 500, 40, 80000ms, 1.2);
    bandFrom(grp, kVerge, 35, screen::height / 2, {500, 200});
}

void garden(Group* grp, bool empty) {
    if (!empty && !done(4, 20)) figure(grp, "chr_maulke.png", "stay", 110, 60, {.scale = 1.2, .flip = true});
    standing(grp, "lib/img/scenes/menu/2/casaAlbero2.png", 320, 62, 2);
    bandFrom(grp, kVerge, 50, 100, {500, 100});
    imgLoader::lucciole(screen::centerX, screen::centerY, grp, kFireflies);
}

void friends(Group* grp) {
    figure(grp, "chr_nadia.png", "stay", -140, 132, {.scale = kFriendScale});
    figure(grp, "chr_raroruza.png", "stay", -230, 126, {.scale = kFriendScale});
    figure(grp, "chr_larsen.png", "stay", 145, 134, {.scale = kFriendScale, .flip = true});
    figure(grp, "chr_zevoz.png", "stayDes", 235, 128, {.scale = kFriendScale, .flip = true});
}

void front(Group* grp, double tomatoX) {
    Ref<Shape> bed = createNewRect(screen::centerX + tomatoX, screen::centerY + 178, 145, 68, grp);
    assets().imagePaint(bed.get(), "lib/img/scenes/arredi/pomodori.png");
    // One copy of the picture spans 29 / 145 = 0.2 of the bed's width, which leaves room for five
    // side by side. The scale of 2 below then makes the whole bed 290 by 136.
    bed->fill.scaleX = 29.0 / 145;
    bed->setScale(2);
    standing(grp, "lib/img/scenes/pavimenti/staccionata2.png", 190, 250, 2);
    // Drawn after the bed and the fence but before the fireflies and the bush, so those last two
    // lie over the darkness.
    darkness(grp);
    imgLoader::lucciole(screen::centerX, screen::centerY, grp, kFireflies)->setScale(3);
    standing(grp, "lib/img/scenes/menu/2/cespuglio.png", 360, 215, 2);
}

}  // namespace

// Builds the garden for both chapter 4 and chapter 6, which differ in the values they pass. The
// layers run from back to front and there must be at least seven, because at() throws when an
// index is past the end.
void buildGarden(const std::vector<Ref<Group>>& layers, const Garden& garden) {
    skyline(layers.at(0).get(), garden.empty);
    standing(layers.at(1).get(), "lib/img/scenes/menu/2/casaAlbero2A.png", -300, 45);
    standing(layers.at(2).get(), "lib/img/scenes/menu/4/acquedotto.png", 0, 48);
    yard(layers.at(3).get(), garden.empty);
    // The full name is needed because the parameter garden hides the function of the same name in
    // this body.
    mirefall::backdrop::garden(layers.at(4).get(), garden.empty);
    friends(layers.at(5).get());
    front(layers.at(6).get(), garden.tomatoX);
}

Scenario4::Scenario4() : Layered(603, 1.5, 7, {0.5, 0.75, 1}) {}

void Scenario4::build() {
    buildGarden(gruppi, {.empty = false, .tomatoX = -300});
}

}  // namespace mirefall::backdrop
