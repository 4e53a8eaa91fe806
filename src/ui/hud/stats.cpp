/*
 * Builds icons with a value beside them and writes the numbers they show. `creaStats` and
 * `CoinCounter` both place an icon and a left-aligned label 25 to its right; the row leaves its
 * label empty for the caller, while the counter fills its own from the saved money. `aggiorna`
 * reads the total afresh on each call and animates only the text, so the saved amount doesn't
 * depend on the timer.
 */
#include "ui/hud/stats.h"

#include "base/save/gameProgress.h"
#include "base/util/timers.h"
#include "media/images/imgLoader.h"
#include "platform/core/log.h"

namespace mirefall {

namespace {

constexpr double kIconScale = 2, kValueOffset = 25;
constexpr int kLongestCount = 50;

Ref<SmartSprite> newIconSprite(std::string_view spriteName, double x, double y, Group* grp) {
    Ref<SmartSprite> icon = newSmartSprite(spriteName, "go", grp, x, y);
    icon->anchorY = 0.5;
    return icon;
}

}  // namespace

Ref<Node> creaIcona(std::string_view fileName, double x, double y, std::string_view spriteName, Group* grp) {
    if (!fileName.empty()) return createNewImage(fileName, x, y, grp);
    if (!spriteName.empty()) return newIconSprite(spriteName, x, y, grp);
    return nullptr;
}

Ref<OutlinedText> createValueLabel(Group* grp, double x, double y, double size) {
    Ref<OutlinedText> label = createOutlinedText(grp, "", x, y, size, 0, 0, Align::left);
    label->testo->setAnchor(0, 0.5);
    return label;
}

Ref<StatRow> creaStats(Group* grpGUI, std::string_view fileName, std::string_view spriteName,
                       TouchAction funz, const Wording& des, double startX, double y, bool noTitolo) {
    Ref<StatRow> row = newNode<StatRow>(grpGUI);
    row->icona = creaIcona(fileName, startX, y, spriteName, row);
    // With neither a file name nor a sprite name there is no icon, and so nothing to tap: `funz`
    // goes unused.
    if (row->icona) {
        row->icona->setScale(kIconScale);
        createButton(row->icona, std::move(funz), kNoGrow);
    }
    row->label = createValueLabel(row, startX + kValueOffset, y);
    if (!noTitolo) {
        row->titolo = createValueLabel(row, startX - 20, y - 30, 12);
        row->titolo->setText(des);
        row->titolo->setFillColor(kWhite);
    }
    return row;
}

CoinCounter::CoinCounter(double x, double y)
    : icona(newIconSprite("iconaSoldi.png", x, y, this)), label(createValueLabel(this, x + kValueOffset, y)) {
    icona->setScale(kIconScale);
    aggiorna();
}

void CoinCounter::aggiorna(int scarto) {
    // An older count would go on writing its own total over this one.
    counting_.cancel();
    const int coins = gameProgress::progress().money;
    // With 1000 coins a `scarto` of 100 is cut to 50 and the text runs from 950 up to 1000; -30
    // runs from 1030 down. Totals up to 50 are shown at once.
    const int length = coins > kLongestCount ? std::min(kLongestCount, scarto) : 0;
    label->setText(formatCoins(coins - length));
    if (length == 0 || isRemoved()) return;

    const auto count = [this, coins, length](TimerEvent event) {
        label->setText(formatCoins(coins - length + (length > 0 ? event.count : -event.count)));
    };
    // One tick for each coin, so the last tick lands exactly on `coins`.
    counting_ = util::makeTimer(1ms, count, std::abs(length));
}

Ref<CoinCounter> monete(Group* grp, double x, double y) {
    return newNode<CoinCounter>(grp, x, y);
}

std::string formatCoins(std::int64_t amount) {
    std::string text = std::to_string(amount);
    const int firstDigit = amount < 0 ? 1 : 0;
    // 1234000 gets its marks at 4 and then at 1; working from the right keeps the places still to
    // come valid. Stopping at `firstDigit` turns -123456 into "-123'456", with no mark after the
    // sign.
    for (int place = static_cast<int>(text.size()) - 3; place > firstDigit; place -= 3)
        text.insert(text.begin() + place, '\'');
    return text;
}

std::string formattaNumerone(double val, bool arrotonda) {
    if (val < 1000) return concat(val);
    const auto whole = static_cast<std::int64_t>(val);
    const bool isMillions = whole >= 1'000'000;
    const int unit = isMillions ? 1'000'000 : 1000;
    // The decimal is cut, not rounded: 1999 gives 1 and 999 / 100 = 9, so "1.9 K", or "1 K" with
    // `arrotonda`.
    return concat(whole / unit, arrotonda ? "" : concat(".", whole % unit / (unit / 10)),
                  isMillions ? " M" : " K");
}

}  // namespace mirefall
