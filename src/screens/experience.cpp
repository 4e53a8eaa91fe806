/*
 * Draws the way to the next level as a thin bar with the level under it, and opens a popup for a
 * newly unlocked style. The level is the number of unlocked entries, while the filling comes from
 * the experience points.
 */
#include "screens/experience.h"

#include "base/base.h"
#include "story/expMng.h"
#include "ui/ui.h"

namespace mirefall::expMng {
namespace {

constexpr int kNewStyleText = 41;
constexpr Color kFilling{1, 1, 0}, kComplete{0, 1, 0.2};

}  // namespace

Ref<Group> getBarra(Group* parent, double x, double y, double widthScale) {
    Ref<Group> group = newGroup(parent);
    const Ref<LifeBar> bar = createLifeBar(group, x, y, 0, kFilling, 1.5, kExpPerLevel);
    bar->setScale(widthScale, 0.25);
    bar->bg->setScale(widthScale, 0.25);
    bar->bg->strokeWidth = 4;

    const int reached = static_cast<int>(getUnlocked().size());
    if (reached == kTopLevel) bar->setFillColor(kComplete);
    // Below the top level only the points since the last full level count: 250 points at 100 a
    // level would fill it to 50.
    bar->aggiorna(reached == kTopLevel ? kExpPerLevel : gameProgress::progress().exp % kExpPerLevel);
    createOutlinedText(group, concat("lvl.", reached), x + 10, y + 5, 10, 50);
    return group;
}

void show(Group* parent) {
    if (!takeNewUnlock()) return;
    const Ref<MessagePopup> popup = createCoolPopup(parent, kNewStyleText);
    createNewImage("lib/img/scenes/menu/accessori.png", 0, 0, popup)->setScale(2);
    popup->messaggio->translate(0, -40);
    popup->setScale(1.1);
}

}  // namespace mirefall::expMng
