/*
 * Keeps at most one loading sign: showing clears the old one first, and a repeating timer rewrites
 * the dots until hiding cancels it.
 */
#include "ui/popups/loading.h"

#include "base/util/timers.h"
#include "platform/core/runState.h"
#include "ui/popups/tapBlocker.h"
#include "ui/text/label.h"

namespace mirefall {

namespace {

struct Loading {
    Ref<Group> group;
    Timer dots;
};

}  // namespace

void showLoading(bool angolo) {
    hideLoading();
    Loading& loading = runState<Loading>();
    loading.group = newGroup(nullptr);
    if (!angolo) disableTapping(loading.group);

    const Vec2 place = angolo ? Vec2{screen::maxX - 70, screen::maxY - 30} : screen::center - Vec2{0, 10};
    const auto label = createOutlinedText(loading.group, "Loading", place.x, place.y);
    if (angolo) label->alpha = 0.5;
    // The word stands still while the dots come and go.
    label->testo->anchorX = 0;
    // Shifted once by half the width of the bare word, which centres it; the dots added later only
    // extend it to the right.
    label->testo->translate(-label->testo->width() / 2, 0);

    const auto addDot = [label](TimerEvent event) {
        // The remainder runs from 0 to 3: a count of 3 shows three dots, 4 the bare word again.
        label->setText("Loading" + std::string(event.count % 4, '.'));
    };
    loading.dots = util::makeTimer(1s, addDot, kForever);
}

void hideLoading() {
    Loading& loading = runState<Loading>();
    loading.dots.cancel();
    discard(loading.group);
}

bool isLoading() {
    return isLive(runState<Loading>().group);
}

}  // namespace mirefall
