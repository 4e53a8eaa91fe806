// Level selection: the grid of the chapter's levels with their stars, the level popup, the chapter
// carousel between unlocked chapters, and the survival popup. All of it lies in the menu's
// `grpSelezioneLivello`.
#pragma once

#include <optional>

namespace mirefall::selezioneLivello {

/// Shows the grid of chapter `currScn` and hides the menu's controls. `giaAperto` is empty when the menu
/// opens it, and the direction (-1 or 1) when a change of chapter does.
void apriSelezioneLivello(std::optional<int> giaAperto = std::nullopt);
/// The survival popup, whose play button starts a survival run.
void apriSopravvivenza();

}  // namespace mirefall::selezioneLivello
