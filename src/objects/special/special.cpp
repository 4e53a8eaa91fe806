/*
 * Turns the name of an interaction into its hooks on a piece of furniture, by looking it up in a
 * fixed table of names and installers and calling the one that matches.
 */
#include "objects/special/special.h"

#include <algorithm>

#include "platform/core/log.h"

namespace mirefall::special {
namespace {

struct Interaction {
    std::string_view name;
    void (*install)(Ostacolo&);
};

// The names are matched exactly, capitals included. A new interaction needs a row here besides its
// declaration.
constexpr Interaction kInteractions[] = {
    {"spotMostro", spotMostro},
    {"hotspot", hotspot},
    {"benzina", benzina},
    {"catenaccio", catenaccio},
    {"pannello", pannello},
    {"puzzle", puzzle},
    {"rubinetti", rubinetti},
    {"lucchetto", lucchetto},
    {"sega", sega},
    {"zombieCongelato", zombieCongelato},
    {"passaggio", passaggio},
    {"tastierinoNumerico", tastierinoNumerico},
    {"telefona", telefona},
    {"mascheraNumeri", mascheraNumeri},
    {"frammenti", frammenti},
};

}  // namespace

void azioniSpeciali(Ostacolo& piece, std::string_view name) {
    if (name.empty()) return;
    const Interaction* found = std::ranges::find(kInteractions, name, &Interaction::name);
    if (found == std::end(kInteractions)) {
        // An unknown name is logged with the entry's source, and the piece stays as it was.
        print(piece.def.source(), ": no special interaction is called \"", name, "\"");
        return;
    }
    found->install(piece);
}

}  // namespace mirefall::special
