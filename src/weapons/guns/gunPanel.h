// A gun's corner of the HUD: its ammunition, count and upgrade stars. A tap changes to the next gun.
#pragma once

#include "media/images/smartSprite.h"
#include "ui/text/label.h"
#include "world/guns.h"

namespace mirefall::armeria {

class GunPanel {
public:
    explicit GunPanel(const GunSpec& gun);

    void showCount(int cartridges);
    void showStars(int upgradeLevel);
    /// It swings into place, and shows the gun itself for a moment.
    void setShown(bool shown, bool hasOtherGuns);

private:
    void flashPicture();

    Ref<Group> group_, picture_;
    Ref<Node> arrows_;
    Ref<SmartSprite> stars_;
    Ref<OutlinedText> count_;
};

}  // namespace mirefall::armeria
