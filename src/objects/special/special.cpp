#include "objects/special/special.h"

#include <algorithm>

#include "base/util/state.h"
#include "media/sound/soundMng.h"
#include "platform/core/log.h"

namespace mirefall::special {
namespace {

struct Interaction {
    std::string_view name;
    void (*install)(Ostacolo&);
};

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
        print(piece.def.source(), ": no special interaction is called \"", name, "\"");
        return;
    }
    found->install(piece);
}

void offerNonTextual(Ostacolo& piece, Action output) {
    piece.def.set("azione", Record{{"nonTestuale", true}});
    piece.azioneOutput = std::move(output);
}

void installHint(Ostacolo& piece, std::string icon) {
    piece.mostraBlocco = [hint = HintIcon(std::move(icon))]() mutable {
        soundMng::effetto(util::state().suonoDomanda).play();
        hint.pop();
    };
}

}  // namespace mirefall::special
