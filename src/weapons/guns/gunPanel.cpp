/*
 * Builds and updates one gun's corner of the HUD. All its pieces hang from one group, so showing,
 * hiding or swinging that group moves them together. The gun's own picture lies in a subgroup
 * above the rest, and fades to uncover the ammunition beneath it. The panel keeps no game state:
 * counts and upgrade levels are handed in and drawn.
 */
#include "weapons/guns/gunPanel.h"

#include <algorithm>

#include "media/images/imgLoader.h"
#include "platform/core/log.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"
#include "ui/buttons/button.h"
#include "weapons/armeria.h"
#include "world/level.h"

namespace mirefall::armeria {
namespace {

constexpr int kMostStars = 5;

Ref<Node> addStanding(std::string_view path, double y, Group* parent) {
    const auto picture = createNewImage(path, 0, y, parent);
    picture->setScale(2);
    // Anchored at its foot, the picture stands on the given y and grows upwards.
    picture->anchorY = 1;
    return picture;
}

}  // namespace

GunPanel::GunPanel(const GunSpec& gun)
    : group_(newGroup(level().GUI, screen::maxX - 50, screen::minY + 320)) {
    const std::string ammunition = concat("lib/img/scenes/menu/risorse/", gun.imgAmmo, "Big.png");
    addStanding(ammunition, 0, group_);
    arrows_ = addStanding("lib/img/scenes/menu/freccette.png", -10, group_);
    arrows_->xScale = -2;
    arrows_->isVisible = false;
    stars_ = newSmartSprite("stelle.png", "fiamme0", group_, 0, 20);
    count_ = createOutlinedText(group_, "0", 0, -36, 14);
    count_->setFillColor(kWhite);
    count_->setScale(2);

    // Made after the ammunition, arrows, stars and count, so that it covers them until
    // flashPicture() has faded it out.
    picture_ = newGroup(group_);
    newSmartSprite("iconeShop.png", gun.tipoArma, picture_, 0, 15);
    createNewImage(ammunition, 0, -20, picture_);
    flashPicture();
    createButton(
        group_, [] { cambia({}, true); }, kNoGrow);
}

void GunPanel::showCount(int cartridges) {
    count_->setText(concat(cartridges));
}

void GunPanel::showStars(int upgradeLevel) {
    // The sequences are named by level, from fiamme0 to fiamme5. A level of 7 shows fiamme5 and
    // one below 0 shows fiamme0.
    stars_->play(concat("fiamme", std::clamp(upgradeLevel, 0, kMostStars)));
}

void GunPanel::setShown(bool shown, bool hasOtherGuns) {
    group_->isVisible = shown;
    // The arrows need no test of `shown`, because they are hidden along with their group.
    arrows_->isVisible = hasOtherGuns;
    group_->rotation = 50;
    transition(group_, {.rotation = 0, .easing = Easing::outElastic});
    flashPicture();
}

void GunPanel::flashPicture() {
    // A fade still under way from the last change would go on lowering the alpha, so it is stopped
    // before the picture is made solid. The picture is gone 2 s later.
    transitions::cancel(picture_);
    picture_->alpha = 1;
    transition(picture_, {.alpha = 0, .time = 1s, .delay = 1s});
}

}  // namespace mirefall::armeria
