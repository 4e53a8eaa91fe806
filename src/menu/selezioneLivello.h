// Level selection: the grid of the chapter's levels with their stars, the level popup, the chapter
// carousel between unlocked chapters, and the survival popup. All of it lies in the menu's
// `grpSelezioneLivello`.
#pragma once

#include <optional>
#include <string_view>

#include "base/save/progress.h"
#include "platform/display/group.h"

namespace mirefall::selezioneLivello {

/// Shows the grid of chapter `currScn` and hides the menu's controls. `giaAperto` is empty when the menu
/// opens it, and the direction (-1 or 1) when a change of chapter does.
void apriSelezioneLivello(std::optional<int> giaAperto = std::nullopt);
/// The survival popup, whose play button starts a survival run.
void apriSopravvivenza();

/// Whether the grid lets the player choose level `lvl` (1 to 20) of a chapter with these stars: every level
/// up to the first without a star, or all of them when each has one.
bool isAperto(const ChapterStars& stelle, int lvl);
/// The same for a level of the saved progress, which must also have been made already.
bool isGiocabile(int scn, int lvl);

/// What a level's objective kind shows in the level popup.
struct Obbiettivo {
    std::string_view tipo;
    int testoTipo, testoDescrizione;
    std::string_view icona;  ///< In "lib/img/scenes/menu/".
};
/// Null for a kind that is none of the four.
const Obbiettivo* obbiettivo(std::string_view tipo);
/// Of the story level's file; empty when it has none or cannot be read.
std::string obbiettivoDelLivello(int scn, int lvl);

/// The grid on show, while level selection is open.
Group* griglia();

}  // namespace mirefall::selezioneLivello
