/*
 * Keeps one group on top of a frozen level and fills it with pictures and buttons. `open` has to
 * come first, because everything added goes into that group. Freezing and thawing are paired
 * through `isOpen`, which asks whether the group is still live.
 */
#include "objects/special/closeUp.h"

#include "base/util/helpers.h"
#include "media/treeHelpers.h"
#include "ui/popups/sceneServices.h"
#include "ui/popups/tapBlocker.h"
#include "world/level.h"

namespace mirefall {
namespace {

void showStick(bool shown) {
    // A level without a stick is left as it is.
    if (Control* stick = level().joystick) shown ? stick->mostra2() : stick->nascondi2();
}

Vec2 fromCentre(Vec2 onScreen) {
    // Turns a place on the screen into an offset in the group: 60 right of the centre becomes an x
    // of 60.
    return onScreen - screen::center;
}

}  // namespace

void CloseUp::open() {
    // Thaws a close-up that is still open, so that each freeze is matched by one thaw.
    close();
    congela();
    showStick(false);
    group_ = newGroup(level().grpChoices, screen::centerX, screen::centerY);
    disableTapping(group_, 0, 0);
}

void CloseUp::close() {
    if (!isOpen()) return;
    discard(group_);
    scongela();
    showStick(true);
}

Ref<Picture> CloseUp::add(std::string_view path, Vec2 offset, double scale) {
    Ref<Picture> picture = createNewImage(util::getImagePath(path), offset.x, offset.y, group_);
    picture->setScale(scale);
    return picture;
}

Ref<Picture> CloseUp::addFillingHeight(std::string_view path, Vec2 offset) {
    Ref<Picture> picture = createNewImage(util::getImagePath(path), offset.x, offset.y, group_);
    // A picture of 100 by 50 on a screen 320 high becomes 640 by 320. The test avoids dividing by
    // a height of zero.
    if (picture->height() > 0)
        picture->setSize(picture->width() * screen::height / picture->height(), screen::height);
    return picture;
}

void CloseUp::darkenEdges(const Node& picture) {
    rabbuia(group_, &picture, 0, 0);
}

Ref<MenuButton> CloseUp::addButton(int textId, TouchAction action, Vec2 at) {
    const Vec2 place = fromCentre(at);
    return createCoolButtonMenu(textId, std::move(action), place.x, place.y, group_, kButtonWidth);
}

Ref<MenuButton> CloseUp::addExit(Action onExit, Vec2 at) {
    constexpr int kExitText = 50;
    return addButton(
        kExitText,
        [this, onExit = std::move(onExit)] {
            // A press that arrives once the close-up is shut does nothing, so `onExit` does not
            // run again.
            if (!isOpen()) return;
            close();
            if (onExit) onExit();
        },
        at);
}

void clearAction(Entity& object) {
    object.eseguiAzione = nullptr;
    object.azione.reset();
}

}  // namespace mirefall
