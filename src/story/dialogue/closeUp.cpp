/*
 * Shows a picture over the level with a slow zoom, and hides the joystick meanwhile. The nodes are
 * built at the first picture and reused; `lastName_` tells whether a line continues the same
 * picture or starts another.
 */
#include "story/dialogue/closeUp.h"

#include "base/base.h"
#include "media/treeHelpers.h"
#include "platform/display/screen.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr double kAspect = 500.0 / 300, kZoom = 1.3;
constexpr Millis kZoomTime = 3000ms;

}  // namespace

void LineCloseUp::show(const std::string& name) {
    if (name.empty()) {
        // A line without a picture ends the last one: when it comes back, it zooms in afresh.
        lastName_.clear();
        return hide();
    }
    if (!grp_) build();
    setShown(true);
    // The same name again leaves the running zoom alone. A new one swaps the image and starts from
    // scale 1.
    if (std::exchange(lastName_, name) == name) return;

    assets().imagePaint(primopiano_, util::getImagePath("scenes/primipiani/" + name));
    transitions::cancelFill(primopiano_);
    primopiano_->fill.scaleX = primopiano_->fill.scaleY = 1;
    transitionFill(primopiano_, {.scaleX = kZoom, .scaleY = kZoom, .time = kZoomTime});
}

void LineCloseUp::build() {
    grp_ = newGroup(level().grpPrimoPiano);
    primopiano_ = newRect(grp_, screen::centerX, screen::centerY, screen::height * kAspect, screen::height);
    rabbuia(grp_, primopiano_, screen::centerX, screen::centerY);
}

void LineCloseUp::setShown(bool shown) {
    // Before the first picture there is nothing to hide, and the joystick is left untouched.
    if (!grp_) return;
    grp_->isVisible = shown;
    level().joystick->stick->isVisible = level().joystick->pallino->isVisible = !shown;
}

}  // namespace mirefall
