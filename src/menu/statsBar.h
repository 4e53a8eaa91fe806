// The row of statistics along the top of the main menu, and the figures that its buttons show.
#pragma once

#include "base/save/progress.h"
#include "ui/hud/stats.h"

namespace mirefall {

class StatsBar : public Group {
public:
    StatsBar();

    /// Shows the progress as it is now.
    void aggiorna();

    Ref<StatRow> exp, kills, saves, time;
    Ref<OutlinedText> stelle;
};

/// Made in `grpGUI`, filled at once.
Ref<StatsBar> creaStatsBar(Group* grpGUI);

namespace menuStats {
/// The share of the story's levels that have a star, in percent with two decimals.
double completamento(const Progress& progress);
/// Under the play button.
std::string etichettaCompletamento(double perc);
/// Under the survival button: the round reached, or nothing before the second.
std::string etichettaSopravvivenza(int sop);
}  // namespace menuStats

}  // namespace mirefall
