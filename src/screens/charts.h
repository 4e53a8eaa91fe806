// The game server's rankings in four tabs, with the player's own row where a player who is not logged in
// would stand.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/server/messages.h"
#include "ui/popups/overlay.h"

namespace mirefall::charts {

using tambAPI::ChartRow;

/// Where a row scoring `score` goes: before the first row that scores less. None when no row does.
std::optional<std::size_t> ownRowPlace(const std::vector<ChartRow>& rows, double score);
/// The flag's picture for a country code: only two ASCII letters make one.
std::optional<std::string> flagPath(std::string_view country);
/// A server date, "YYYY-MM-DD..." as day/month/year, or month/day/year for a player in the US.
std::string formatDay(std::string_view date, bool usa);

/// Opens it over `parent` and asks the server for the rankings.
Ref<Overlay> show(Group* parent);

}  // namespace mirefall::charts
