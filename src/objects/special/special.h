// The special interactions of furniture: hotspots that want an item, close-up scenes and small puzzles.
// Each installer gives the piece its hooks and an action (`offerAction`), which the common tail then turns
// into an offer of the action button.
#pragma once

#include <string_view>

#include "objects/ostacolo.h"

namespace mirefall::special {

/// Installs the interaction of that name on a piece whose entry has no `azione` of its own. An empty or
/// unknown name installs nothing.
void azioniSpeciali(Ostacolo& piece, std::string_view name);

// In the level itself.
void spotMostro(Ostacolo& spot);
void hotspot(Ostacolo& place);
void benzina(Ostacolo& place);
void catenaccio(Ostacolo& padlock);

// Puzzles in a close-up.
void pannello(Ostacolo& panel);
void puzzle(Ostacolo& sticks);
void rubinetti(Ostacolo& valves);
void lucchetto(Ostacolo& padlock);

// Scenes in a close-up.
void sega(Ostacolo& place);
void zombieCongelato(Ostacolo& zombie);
void passaggio(Ostacolo& passage);

// Keypads, the stencil and the jigsaw.
void tastierinoNumerico(Ostacolo& keypad);
void telefona(Ostacolo& telephone);
void mascheraNumeri(Ostacolo& sheet);
void frammenti(Ostacolo& picture);

}  // namespace mirefall::special
