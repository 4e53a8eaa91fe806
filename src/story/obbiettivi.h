// Counted objectives with their ladder of goals, and the daily objective that changes with the calendar.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace mirefall::obbiettivi {

/// Makes the missing counters and moves on to a new day's objective. The first use of this module in a run
/// does so by itself; call it after starting a new game, and before reading `nuovoObbiettivoDelGiorno`.
void load();
/// Forgets today's objective, so that the next use sets the objectives up again from the progress of then.
void unload();

/// Adds to a counter; an unknown key changes nothing.
void aggiorna(std::string_view key, int amount);
/// The counter that the uses of a weapon or a trick go to.
std::optional<std::string_view> chiavi(std::string_view used);
/// Raises by one tier every counter that has reached its goal, and gives the experience that this earns.
/// Today's objective pays once a day.
int check();

struct Goal {
    int text;  ///< Its "{1}" stands for `amount`.
    int amount;
    bool isDone;
};
Goal todaysGoal();
/// For each lasting objective, the goals reached and the next one.
std::vector<Goal> otherGoals();

}  // namespace mirefall::obbiettivi
