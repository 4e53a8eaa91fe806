/*
 * Shows the figures of the saved progress as a row of icons and labels, and words the progress for
 * the menu's buttons. The constructor builds the row; aggiorna then reads the current progress and
 * writes the figures, and creaStatsBar runs the two in that order. The menuStats functions keep no
 * state and work on what they are passed.
 */
#include "menu/statsBar.h"

#include <algorithm>

#include "base/base.h"
#include "media/images/imgLoader.h"
#include "platform/display/screen.h"
#include "screens/experience.h"

namespace mirefall {
namespace {

constexpr int kExpText = 11, kKillsText = 12, kSavesText = 37, kTimeText = 38;
constexpr int kCompletedText = 47, kDaysText = 67;
constexpr double kRowY = screen::minY + 50;
constexpr double kStarSize = 10;

Ref<StatRow> addStat(Group* bar, std::string_view sprite, int title, double x) {
    return creaStats(bar, "", sprite, {}, title, x, kRowY);
}

}  // namespace

StatsBar::StatsBar() {
    constexpr double left = screen::minX, top = screen::minY;
    expMng::getBarra(this, left + 70, top + 65, 0.5);
    exp = addStat(this, "iconaExp.png", kExpText, left + 50);
    createNewImage("lib/img/scenes/menu/stella.png", left + 110, top + 75, this);
    stelle = createValueLabel(this, left + 124, top + 75, kStarSize);
    kills = addStat(this, "iconaZombi.png", kKillsText, left + 190);
    saves = addStat(this, "iconaCuore.png", kSavesText, left + 330);
    time = addStat(this, "iconaTime.png", kTimeText, left + 470);
}

// The labels keep the text of the last call, so this has to run again after the progress changes.
void StatsBar::aggiorna() {
    const Progress& progress = gameProgress::progress();
    exp->label->setText(formattaNumerone(progress.exp));
    kills->label->setText(formattaNumerone(progress.kills));
    saves->label->setText(formattaNumerone(progress.saves));
    time->label->setText(formattaNumerone(progress.time));
    stelle->setText(concat("(", progress.stelle, ")"));
}

Ref<StatsBar> creaStatsBar(Group* grpGUI) {
    Ref<StatsBar> bar = newNode<StatsBar>(grpGUI);
    bar->aggiorna();
    return bar;
}

double menuStats::completamento(const Progress& progress) {
    std::ptrdiff_t starred = 0;
    // A level counts once however many stars it has.
    for (const ChapterStars& chapter : progress.lvls)
        starred += std::ranges::count_if(chapter, [](int stars) { return stars > 0; });
    // The factor 100.0 keeps the fraction: with 7 of 60 levels starred, 700 / 60 = 11.666 becomes
    // 11.67. The clamp caps the share at 100 should the save hold more starred levels than the
    // product counts.
    const double share = 100.0 * static_cast<double>(starred) / (util::kLevelsPerChapter * util::scnTot);
    return util::roundToDecimalPlaces(std::clamp(share, 0.0, 100.0), 2);
}

std::string menuStats::etichettaCompletamento(double perc) {
    return concat(Wording(kCompletedText).str(), ": ", perc, "%");
}

std::string menuStats::etichettaSopravvivenza(int sop) {
    if (sop < 2) return "";
    return concat(sop, " ", Wording(kDaysText).str());
}

}  // namespace mirefall
