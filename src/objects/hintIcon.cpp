/*
 * Springs a picture into view and hides it again: `questionHint` wraps a `HintIcon` in an action
 * with a sound, `pop` creates the picture when there is no live one, and `popIcon` runs the
 * transition.
 */
#include "objects/hintIcon.h"

#include "base/util/helpers.h"
#include "base/util/state.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "platform/display/screen.h"
#include "world/level.h"

namespace mirefall {

void popIcon(Node* icon, double fromScale, double toScale, Action onSettled) {
    // A pop still under way must stop here, or its callback would hide the icon during the new
    // one.
    transitions::cancel(icon);
    icon->isVisible = true;
    icon->rotation = -10;
    icon->setScale(fromScale);
    transition(icon, {.scale = toScale, .rotation = 0, .time = 1s, .easing = Easing::outElastic},
               std::move(onSettled));
}

void HintIcon::pop(double fromScale, double toScale) {
    if (!isLive(picture_))
        picture_ = createNewImage(util::getImagePath("oggetti/" + name_), screen::centerX, screen::centerY,
                                  level().realMainFrame);
    popIcon(picture_, fromScale, toScale, [icon = picture_.get()] { icon->isVisible = false; });
}

Action questionHint(std::string name) {
    return [hint = HintIcon(std::move(name))]() mutable {
        soundMng::effetto(util::state().suonoDomanda).play();
        hint.pop();
    };
}

}  // namespace mirefall
