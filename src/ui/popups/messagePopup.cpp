/*
 * Builds the message sheet above the screen and lets it bounce down to the middle. The exit button
 * and a touch that begins on the blocker both go through `esci`, and so through the virtual
 * `close` that a subclass may replace.
 */
#include "ui/popups/messagePopup.h"

#include <algorithm>

#include "media/images/imgLoader.h"
#include "platform/time/transition.h"

namespace mirefall {

namespace {

constexpr int kOkText = 16;
constexpr double kMessageWidth = 200, kMessageHeight = 116;
constexpr double kMessageCentreY = -30, kLowestMessageTop = -50, kExitY = 85;

Ref<Image> addBackdrop(Group* popup, std::string_view path, Color tint) {
    Ref<Image> image = createNewImage(path, 0, 0, popup);
    image->setScale(2);
    image->setFillColor(tint);
    return image;
}

}  // namespace

MessagePopup::MessagePopup(const Wording& txt, Action cb, double scala) : Overlay(Vec2{}) {
    onClose = std::move(cb);
    setScale(scala);
    actionsBlocker->alpha = 0;
    actionsBlocker->sfondo->setScale(2 / scala);  // Its edges stay off screen while the sheet bounces.
    actionsBlocker->actionsBlockerAction = [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::began) esci();
    };

    disableTappingObj(addBackdrop(this, "lib/img/scenes/menu/popupBg.png", Color::grey(0.6)));
    addBackdrop(this, "lib/img/scenes/menu/foglio.png", Color::grey(0.42));

    messaggio = createOutlinedText(this, txt, 0, 0, 16, kMessageWidth, kMessageHeight);
    // Centres the text on -30 but keeps its top at -50 or higher: a height of 100 gives -80, while
    // a height of 20 would give -40 and is held at -50.
    messaggio->setY(std::min(kLowestMessageTop, std::round(kMessageCentreY - messaggio->height() / 2)));
    exitBtn = createCoolButtonMenu(
        kOkText, [this] { esci(); }, 0, kExitY, this);
    // Cancels the scale of the sheet, so the button keeps its size on screen whatever `scala` is.
    exitBtn->setScale(1 / scala);

    setPosition(screen::centerX, screen::minY - screen::height * scala);
    transition(this, {.y = screen::centerY, .time = 1s, .easing = Easing::outElastic});
}

Ref<MessagePopup> createCoolPopup(Group* grp, const Wording& txt, Action cb, double scala) {
    return newNode<MessagePopup>(grp, txt, std::move(cb), scala);
}

}  // namespace mirefall
