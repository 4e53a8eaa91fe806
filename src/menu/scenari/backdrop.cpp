/*
 * Runs the life cycle of a layered chapter backdrop and supplies the pieces it is painted with.
 * init() creates one group per layer and lets the chapter's build() fill them while textures
 * repeat; free() stops all movement and drops the groups through release(), which init() also uses
 * when it is called twice. The painting functions add to the group they are given, so the order of
 * calls decides what covers what. Most of them turn offsets from the centre into screen positions.
 */
#include "menu/scenari/backdrop.h"

#include "base/assets/bundleReader.h"
#include "base/save/gameProgress.h"
#include "base/util/timers.h"
#include "media/treeHelpers.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"

namespace mirefall::backdrop {
namespace {

// The margin is the total for both sides: a centred shape reaches 25 beyond each edge.
constexpr double kMargin = 50;
constexpr double kWide = screen::width + kMargin;
// The vignette is made for half the screen, so that its usual scale of 2 covers all of it.
constexpr Vec2 kDarknessSize{screen::width / 2, screen::height / 2};

Vec2 at(double x, double y) {
    return screen::center + Vec2{x, y};
}

Ref<Shape> tiledRect(Group* grp, std::string_view path, double centreY, double height, Vec2 tile) {
    Ref<Shape> rect = createNewRect(screen::centerX, screen::centerY + centreY, kWide, height, grp);
    // The wrap mode is repeat while a backdrop builds.
    assets().imagePaint(rect.get(), path);
    // The fill's scale is a share of the shape, not a size in units: a tile 16 high on a floor 150
    // high gives about 0.107, so a little over nine rows fit.
    rect->fill.scaleX = tile.x / rect->width();
    rect->fill.scaleY = tile.y / rect->height();
    return rect;
}

}  // namespace

Layered::Layered(int title, double heroScale, int layerCount, Color boxTint)
    : layerCount_(layerCount), boxTint_(boxTint) {
    titolo = title;
    scalaCh = heroScale;
}

void Layered::init(Group* mainGrp) {
    // Built twice without a free between: the first picture goes, and nothing else is touched.
    if (initialized) release();
    initialized = true;
    grpBG = newGroup(mainGrp);
    gruppi.clear();
    // Groups are added from back to front, which is what makes layer(1) the rearmost.
    for (int i = 0; i < layerCount_; ++i) gruppi.push_back(newGroup(grpBG.get()));
    // The play popups read this through the current menu's scenario to tint their boxes.
    coloreBox = boxTint_;
    // Repeating is on just for the length of build(), so tiled pieces have to be made there; a
    // picture created later from a timer does not get it.
    ripetizioneTexture();
    build();
    ripetizioneTextureOff();
}

void Layered::free() {
    // Makes a second call, or one before init(), harmless.
    if (!initialized) return;
    initialized = false;
    util::stopTimer(tmr);
    // No target is given, so this is not limited to the backdrop's own nodes. The rebuild inside
    // init() goes straight to release() and leaves other transitions running.
    transitions::cancelAll();
    release();
}

void Layered::release() {
    // The member is left empty, so a later release() does not stop the same timer again.
    util::stopTimer(std::exchange(tmr, {}));
    // The chapter cleans up first, while its layers still exist.
    teardown();
    discard(grpBG);
    gruppi.clear();
}

bool done(int chapter, int level) {
    const std::optional<int> stars = gameProgress::getLvl(chapter, level);
    // A level without a record and one recorded with 0 stars both count as not done.
    return stars && *stars > 0;
}

Ref<Shape> fullScreen(Group* grp, Color color) {
    Ref<Shape> rect = createNewRect(screen::centerX, screen::centerY, kWide, screen::height + kMargin, grp);
    rect->setFillColor(color);
    return rect;
}

Ref<Shape> fullScreen(Group* grp, std::string_view path, Vec2 tile) {
    return tiledRect(grp, path, 0, screen::height + kMargin, tile);
}

Ref<Shape> sky(Group* grp, Color top, Color bottom, bool upperHalfOnly) {
    // The upper half keeps its margin at the top and ends exactly at the middle: with a centerY of
    // 160 it is 185 high around 67.5 and runs from -25 to 160.
    const double height = upperHalfOnly ? screen::centerY + kMargin / 2 : screen::height + kMargin;
    const double centreY = upperHalfOnly ? (screen::centerY - kMargin / 2) / 2 : screen::centerY;
    Ref<Shape> rect = createNewRect(screen::centerX, centreY, kWide, height, grp);
    rect->setGradient({top, bottom, GradientDirection::down});
    return rect;
}

Ref<Shape> band(Group* grp, std::string_view path, double bottom, double height, Vec2 tile) {
    // tiledRect() wants the centre: a bottom of 60 and a height of 150 give -15, so the band spans
    // -90 to 60.
    return tiledRect(grp, path, bottom - height / 2, height, tile);
}

Ref<Shape> bandFrom(Group* grp, std::string_view path, double top, double height, Vec2 tile) {
    Ref<Shape> rect = tiledRect(grp, path, top + height / 2, height, tile);
    // The anchor moves from the middle to the top edge, so y must be set again to the top;
    // otherwise the band would hang half its height too low.
    rect->setAnchor(0.5, 0);
    rect->setY(screen::centerY + top);
    return rect;
}

Ref<Shape> floorBelow(Group* grp, std::string_view path, double top, double height, Vec2 tile,
                      double spread) {
    Ref<Shape> floor = bandFrom(grp, path, top, height, tile);
    // Corners 2 and 3 are the lower ones. Pushing them apart turns the rectangle into a trapezoid
    // that widens towards the viewer.
    floor->path.x2 = -spread;
    floor->path.x3 = spread;
    return floor;
}

Ref<Shape> ceilingAbove(Group* grp, std::string_view path, double bottom, double height, Vec2 tile,
                        double spread) {
    Ref<Shape> ceiling = band(grp, path, bottom, height, tile);
    // Here corners 1 and 4, the upper ones, move apart, the mirror image of floorBelow().
    ceiling->path.x1 = -spread;
    ceiling->path.x4 = spread;
    return ceiling;
}

Ref<Picture> darkness(Group* grp, double scaleX, double scaleY) {
    Ref<Picture> dark = createNewImage("lib/img/oggetti/buio.png", screen::centerX, screen::centerY, grp);
    dark->setSize(kDarknessSize.x, kDarknessSize.y);
    dark->setScale(scaleX, scaleY);
    return dark;
}

Ref<Picture> picture(Group* grp, std::string_view path, double x, double y, double scale) {
    const Vec2 place = at(x, y);
    Ref<Picture> image = createNewImage(path, place.x, place.y, grp);
    image->setScale(scale);
    return image;
}

Ref<Picture> standing(Group* grp, std::string_view path, double x, double y, double scale) {
    Ref<Picture> image = picture(grp, path, x, y, scale);
    // With the anchor at the bottom, scaling grows the picture upwards and its foot stays on y.
    image->setAnchor(0.5, 1);
    return image;
}

Ref<SmartSprite> figure(Group* grp, std::string_view sheet, std::string_view seq, double x, double y,
                        Pose pose, std::string_view dataName) {
    const Vec2 place = at(x, y);
    Ref<SmartSprite> sprite = newSmartSprite(sheet, seq, grp, place.x, place.y, {}, dataName);
    // Mirroring is a negative horizontal scale, so code that later sets xScale must keep the sign
    // or the figure turns round.
    sprite->setScale(pose.flip ? -pose.scale : pose.scale, pose.scale);
    if (pose.grey) setFillColor(sprite.get(), kShadowGrey);
    return sprite;
}

Ref<SmartSprite> walker(Group* grp, std::string_view sheet, double fromX, double toX, double y, Millis time,
                        double scale) {
    Ref<SmartSprite> zombie = figure(grp, sheet, "walk", fromX, y, {.scale = scale, .flip = toX < fromX});
    // figure() adds the centre to fromX itself, but a transition takes a screen position, so it is
    // added to toX here.
    transition(zombie.get(), {.x = screen::centerX + toX, .time = time});
    return zombie;
}

Ref<Effect> fog(Group* grp) {
    Ref<Effect> effect = createEffect(grp, "fumo",
                                      {{"textureFileName", std::string("lib/img/oggetti/fog1.png")},
                                       {"gravityy", 0},
                                       {"startColorAlpha", 0},
                                       {"finishColorAlpha", 0.8},
                                       {"particleLifespan", 10},
                                       {"blendFuncDestination", 1},
                                       {"sourcePositionVariancex", screen::width},
                                       {"sourcePositionVariancey", screen::height},
                                       {"maxParticles", 5},
                                       {"startParticleSize", 1000},
                                       {"finishParticleSize", 2000}});
    effect->setPosition(screen::center);
    return effect;
}

Ref<Shape> fadingSky(Group* grp, Color top, Color bottom, double from, Millis period) {
    Ref<Shape> gradient = sky(grp, top, bottom);
    gradient->alpha = from;
    // The far end mirrors the start: 0.2 swings to 0.8, while 0.5 would not move at all.
    transition(gradient.get(),
               {.alpha = 1 - from, .time = period, .easing = Easing::continuousLoop, .iterations = kForever});
    return gradient;
}

}  // namespace mirefall::backdrop
