// The parts that the menu's full-screen pages share.
#pragma once

#include <string_view>

#include "platform/input/scrollView.h"
#include "ui/popups/overlay.h"
#include "ui/text/wording.h"

namespace mirefall {

/// What lies on the page's planks, `drop` below the middle of the screen.
struct PagePicture {
    std::string_view path;
    double scale = 2, drop = 0;
};
/// The planks, the picture, which it gives, and darkness of that alpha over both.
Ref<Shape> addPageBackdrop(Group* page, const PagePicture& picture, double darkness);
void addPageTitle(Group* page, const Wording& title);
/// The button at the foot that closes it.
void addPageExit(Overlay* page);
/// Two markers that bob on the list's edges for a moment, to show that it scrolls. Gives how far into the
/// list they reach: text kept that far from its ends is never covered.
double addScrollHints(Group* page, const ScrollView* list, double scale = 1);

}  // namespace mirefall
