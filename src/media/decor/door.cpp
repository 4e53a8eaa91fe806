/*
 * Draws a door and animates it by scaling its leaves horizontally about the hinge, with two
 * chained transitions per swing. Opening and closing are refused while `swing_` is active, and
 * both first stop the leaves and put them at their starting scale. The back leaf runs beside the
 * front one and changes the drawing order half way. State changes are stored and then passed to
 * the owner's hooks.
 */
#include "media/decor/door.h"

#include "base/assets/bundleReader.h"
#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/sound/soundMng.h"
#include "media/treeHelpers.h"
#include "platform/core/log.h"

namespace mirefall {
namespace {

constexpr double kBoxWidth = 200, kDoorWidth = 46, kDoorHeight = 87, kWallHeight = 126;
constexpr Millis kHalfSwing = 240ms, kLabelTurns = 250ms;
constexpr double kEdgeOn = 0.1;

Ref<Image> newPart(Group* parent, std::string_view part, int seq) {
    return assets().newImage(parent, concat("lib/img/scenes/porta/", part, seq, ".png"));
}

Ref<Shape> newWallStrip(double x, double y, Group* grp, const DoorLook& look) {
    constexpr double kHeight = kWallHeight - kDoorHeight;
    const Ref<Shape> wall = newRect(grp, x, y - kWallHeight, kDoorWidth, kHeight);
    wall->anchorY = 0;
    ripetizioneTexture();
    assets().imagePaint(wall, util::getImagePath(look.img));
    ripetizioneTextureOff();
    // It shows the top of a whole wall, so that it lines up with its neighbours.
    wall->fill.scaleX = look.fillW / kDoorWidth;
    wall->fill.scaleY = kWallHeight / kHeight;
    // The strip is the top 39 of a wall 126 high, so its middle lies at 39 / 126 * 0.5 = 0.155 of
    // the texture's height; less 0.5, that is a shift of -0.345.
    wall->fill.y = kHeight / kWallHeight * 0.5 - 0.5;
    return wall;
}

}  // namespace

Door::Door(const DoorLook& look)
    : Container(kBoxWidth, look.anta ? look.altezza : kDoorHeight),
      isGate_(isGateStyle(look.seq)),
      flip_(look.flip) {
    anchorY = 1;
    porta = newPart(this, "porta", look.seq);
    if (look.seqRetro) {
        antaRetro = newPart(this, "anta", *look.seqRetro);
        antaRetro->anchorX = 0;
        antaRetro->setX(look.xx);
    }
    anta = newGroup(this, look.xx, 0);
    anta->anchorChildren = true;
    anta->anchorX = 0;
    newPart(anta, "anta", look.seq);
    raiseLeaf(anta);
}

void Door::dispose() {
    Container::dispose();
    onAperta = onBodyPaused = nullptr;
    loudness = nullptr;
}

// Only a swing or a removal is checked: on a door that is already open, the leaves are first put
// back to scale 1.
void Door::apri() {
    if (isSwinging() || isRemoved()) return;
    setAperta(false);
    beginSwing(1, "porta");
    pauseBody(true);
    swing_ = transition(anta, {.xScale = kEdgeOn, .time = kHalfSwing}, [this] {
        swing_ = transition(anta, {.xScale = xScaleApertura, .time = kHalfSwing}, [this] {
            // Cleared before the hook runs, so that a listener finds `isSwinging()` false.
            swing_ = {};
            setAperta(true);
        });
    });
    swingBackLeaf(antaRetro, -1);
}

void Door::chiudi() {
    if (isSwinging() || isRemoved()) return;
    setAperta(true);
    beginSwing(-1, "portaC");
    swing_ = transition(anta, {.xScale = 0, .time = kHalfSwing}, [this] {
        swing_ = transition(anta, {.xScale = 1, .time = kHalfSwing}, [this] {
            swing_ = {};
            setAperta(false);
            pauseBody(false);
        });
    });
    swingBackLeaf(anta, 1);
}

void Door::beginSwing(double leafScale, std::string_view sound) {
    // The timer holds a reference, so the door object stays in memory until the label has been
    // toggled, even if it is removed meanwhile.
    util::makeTimer(kLabelTurns, [door = Ref<Door>(this)] { door->nascondiTesto(); });
    // This ends a rattle too, which would otherwise go on writing the scale that the swing is
    // changing.
    stopLeaves();
    anta->xScale = leafScale;
    if (antaRetro) antaRetro->xScale = leafScale;
    triplettaSuoni(isGate_ ? "cancelloCimitero" : sound, 3, 0.5, loudness ? loudness() : 1);
}

// The back leaf reaches -0.1 after 240 ms. The drawing order changes there, while the leaves are
// at their narrowest, and then it widens to `finalScale`: -1 for open, 1 for shut.
void Door::swingBackLeaf(Node* inFront, double finalScale) {
    transition(antaRetro, {.xScale = -kEdgeOn, .time = kHalfSwing}, [this, inFront, finalScale] {
        raiseLeaf(inFront);
        transition(antaRetro, {.xScale = finalScale, .time = kHalfSwing});
    });
}

void Door::aperta(bool keep) {
    showLeaves(-1);
    setAperta(true);
    if (!keep) chiudi();
}

void Door::chiusa() {
    stopLeaves();
    showLeaves(1);
    setAperta(false);
}

void Door::restaAperta() {
    stopLeaves();
    aperta(true);
}

void Door::trema(std::optional<double> count) {
    // A count of 35 gives 3 rattles, and 4 gives 1. The clamp comes before the cast, because
    // casting a double too large for an int is undefined.
    const int rattles = count ? static_cast<int>(std::clamp(*count / 10, 1.0, 1e6)) : kForever;
    anta->xScale = 1;
    transition(anta, {.xScale = 0.8, .time = 100ms, .easing = Easing::continuousLoop, .iterations = rattles});
}

void Door::nascondiTesto() {
    if (testo) testo->isVisible = !testo->isVisible;
}

void Door::setAperta(bool open) {
    isAperta = open;
    onAperta(open);
}

void Door::pauseBody(bool paused) {
    isBodyPaused = paused;
    onBodyPaused(paused);
}

void Door::stopLeaves() {
    transitions::cancel(anta);
    if (antaRetro) transitions::cancel(antaRetro);
}

void Door::showLeaves(double scale) {
    anta->xScale = scale;
    if (!antaRetro) return;
    antaRetro->xScale = scale;
    raiseLeaf(antaRetro);
}

void Door::raiseLeaf(Node* leaf) {
    leaf->toFront();
    // The frame is raised after the leaf, since the last one brought to the front lies on top.
    if (flip_) porta->toFront();
}

imgLoader::DoorPictures imgLoader::porta(double x, double y, Group* grp, const DoorLook& look) {
    const Ref<Door> door = newNode<Door>(grp, look);
    door->setPosition(x, y);
    // The strip goes into `grp` beside the door, so moving the door later does not move it.
    return {door, look.noMuro ? nullptr : newWallStrip(x, y, grp, look)};
}

}  // namespace mirefall
