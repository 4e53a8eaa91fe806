/*
 * Walks display trees to colour, strip or pause what is in them, and builds a dark frame from
 * rectangles. The colour and effect helpers visit shapes through forEachShape; pausing has its own
 * recursion, because it looks for smart sprites and the effects directly under them.
 */
#include "media/treeHelpers.h"

#include "media/effects/effect.h"
#include "media/images/smartSprite.h"
#include "platform/display/screen.h"

namespace mirefall {
namespace {

void pauseCarriedEffect(Effect& effect, bool pause) {
    if (!pause) {
        // wasPlaying marks what a pause has stopped, so effects that were idle stay idle. The
        // exchange clears the mark, and a second resume does nothing.
        if (std::exchange(effect.wasPlaying, false)) effect.playEffect();
    } else if (effect.state() == EmitterState::playing) {
        effect.wasPlaying = true;
        effect.pauseEffect();
    }
}

}  // namespace

void setFillColor(Node* obj, Color color) {
    if (!isLive(obj)) return;
    forEachShape(obj, [&](Shape& shape) {
        if (!shape.noColor) shape.setFillColor(color);
    });
}

// A tree with three shapes to colour calls `onComplete` three times, and one with none does not
// call it at all.
void colorTransition(Node* obj, const FillTween& to, const Action& onComplete) {
    if (!isLive(obj)) return;
    forEachShape(obj, [&](Shape& shape) {
        if (!shape.noColor) transitionFill(&shape, to, onComplete);
    });
}

void removeChildrenEffects(Node* grp) {
    if (!isLive(grp)) return;
    // Water that loses its effect here also ends the timer that moves it.
    forEachShape(grp, [](Shape& shape) { shape.fill.clearEffect(); });
}

void pauseAllSprites(Node* obj, bool pause) {
    Group* group = isLive(obj) ? obj->asGroup() : nullptr;
    if (!group) return;
    auto* sprite = dynamic_cast<SmartSprite*>(group);
    if (sprite) pause ? sprite->pause() : sprite->play();
    // A plain sprite outside a smart sprite is left running: it is no group, so the recursion
    // returns at once.
    for (const Ref<Node>& child : group->children()) {
        if (auto* effect = sprite ? dynamic_cast<Effect*>(child.get()) : nullptr)
            pauseCarriedEffect(*effect, pause);
        else
            pauseAllSprites(child, pause);
    }
}

void rabbuia(Group* grp, const Node* img, double xx, double yy) {
    if (!isLive(grp) || !img) return;
    constexpr double kBand = 100, kBar = 200;
    const Bounds picture = Bounds::around({xx, yy}, img->width() / 2, img->height() / 2);
    newRect(grp, xx, yy, screen::width, screen::height, kBlack)->toBack();

    const auto band = [&](double x, double y, double width, double height, GradientDirection inward) {
        newRect(grp, x, y, width, height)->setGradient({kBlack, kClear, inward});
    };
    // With the picture's left edge at 300, this band spans 300 to 400, black at the edge and clear
    // inward, and the left bar below covers 100 to 300.
    band(picture.xMin + kBand / 2, yy, kBand, screen::height, GradientDirection::right);
    band(picture.xMax - kBand / 2, yy, kBand, screen::height, GradientDirection::left);
    band(xx, picture.yMin + kBand / 2, screen::width, kBand, GradientDirection::down);
    band(xx, picture.yMax - kBand / 2, screen::width, kBand, GradientDirection::up);

    newRect(grp, picture.xMin - kBar / 2, yy, kBar, screen::height, kBlack);
    newRect(grp, picture.xMax + kBar / 2, yy, kBar, screen::height, kBlack);
}

void ripetizioneTexture() {
    textures::setDefaultWrap(Wrap::repeat);
}

void ripetizioneTextureOff() {
    textures::setDefaultWrap(Wrap::clamp);
}

}  // namespace mirefall
