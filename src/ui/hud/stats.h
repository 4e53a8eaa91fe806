// Icons with a value beside them, and the ways numbers are written there.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "media/images/smartSprite.h"
#include "platform/time/timer.h"
#include "ui/text/label.h"

namespace mirefall {

/// Centred at (x, y): the image `fileName`, or else the sheet `spriteName` playing "go"; null for neither.
Ref<Node> creaIcona(std::string_view fileName, double x, double y, std::string_view spriteName, Group* grp);

class StatRow : public Group {
public:
    Ref<Node> icona;
    Ref<OutlinedText> label;
    Ref<OutlinedText> titolo;  ///< Null with `noTitolo`.
};
Ref<StatRow> creaStats(Group* grpGUI, std::string_view fileName, std::string_view spriteName,
                       TouchAction funz, const Wording& des, double startX, double y, bool noTitolo = false);

class CoinCounter : public Group {
public:
    CoinCounter(double x, double y);

    /// Shows the player's coins, counting through the last `scarto` of them, or down when it is negative.
    void aggiorna(int scarto = 100);

    Ref<SmartSprite> icona;
    Ref<OutlinedText> label;

protected:
    void dispose() override { counting_.cancel(); }

private:
    Timer counting_;
};
Ref<CoinCounter> monete(Group* grp, double x, double y);

/// An outlined text that begins at `x` and is centred on `y`, as it stands beside an icon.
Ref<OutlinedText> createValueLabel(Group* grp, double x, double y, double size = 16);

/// Such as "1'234'000".
std::string formatCoins(std::int64_t amount);
/// Such as "999", "1.5 K" or "2.5 M"; `arrotonda` drops the decimal.
std::string formattaNumerone(double val, bool arrotonda = false);

}  // namespace mirefall
