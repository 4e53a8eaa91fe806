// The player's battery charges, with the countdown to the next one.
#pragma once

#include "media/images/smartSprite.h"
#include "platform/time/timer.h"
#include "ui/hud/lifeBar.h"
#include "ui/text/label.h"

namespace mirefall {

class BatteryWidget : public Group {
public:
    BatteryWidget(double x, double y, bool noBarra);

    /// Start and stop refreshing.
    void cicla();
    void free() { refreshing_.cancel(); }
    /// Shows the endless battery, with no count and no countdown.
    void infinito();

    Ref<SmartSprite> icona;
    Ref<OutlinedText> label;
    Action azione;                           ///< A tap on it.
    Action onBatteriaMorta, onBatteriaViva;  ///< One of them on every refresh: no charge is left, or some.

protected:
    void dispose() override;

private:
    void showCharges();
    void refresh();

    Ref<OutlinedText> countdown_;
    Ref<LifeBar> bar_;
    Ref<Group> recharge_;
    int batSlots_;
    Timer refreshing_;
};

/// With `noBarra` it only shows the charges as they are now.
Ref<BatteryWidget> statoBatteria(Group* mainGrp, double x, double y, bool noBarra = false);

}  // namespace mirefall
