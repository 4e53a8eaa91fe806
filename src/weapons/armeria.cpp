/*
 * Keeps the hero's guns in the state of the current level and decides which one he holds. attiva
 * records a gun in the progress, creates it on first use, loads it and hands it over; cambia picks
 * among the guns and updates icons, second hand and saved choice. activeGuns() lists the same guns
 * by bare pointer, so both lists must change together.
 */
#include "weapons/armeria.h"

#include <algorithm>

#include "base/save/gameProgress.h"
#include "platform/core/log.h"
#include "weapons/guns/gun.h"
#include "weapons/guns/layers.h"
#include "world/level.h"

namespace mirefall::armeria {
namespace {

struct Arsenal {
    // Held by pointer so that a gun keeps its address as the vector grows: the hero, his firing
    // action and activeGuns() all point to it.
    std::vector<std::unique_ptr<Gun>> guns;
    std::size_t current = 0;
    Ref<Sprite> hands;  ///< The second hand, for the guns that need it.
};

Arsenal& arsenal() {
    return level().state<Arsenal>();
}

std::optional<std::size_t> indexOf(std::string_view tipoArma) {
    const auto& guns = arsenal().guns;
    for (std::size_t i = 0; i < guns.size(); ++i)
        if (guns[i]->spec.tipoArma == tipoArma) return i;
    return std::nullopt;
}

/// In the first empty container, or else on the next zombie to die.
void hideSparePack(const GunSpec& gun) {
    for (Entity* thing : level().oggetti) {
        // Passes over what is opened or broken; the first container that fits takes the pack and
        // ends the search.
        if (!thing->exists() || !thing->isApribile || thing->giaAperto || thing->isRotto) continue;
        // A door opens too, but gives no loot.
        if (thing->isPorta || thing->isExit || thing->contenuto || thing->def.flag("contieneVita")) continue;
        thing->ammo = true;
        return;
    }
    level().ammoDaCreare.push_back({std::string(gun.tipoArma)});
}

void handToHero(Gun& gun) {
    hero().fucile = &gun;
    hero().sparaFucile = [&gun] { gun.sparaFucile(); };
}

}  // namespace

void init() {
    // Emptied first, since its pointers lead to guns that the next line destroys.
    activeGuns().clear();
    arsenal() = {};
}

Fucile* attiva(std::string_view tipoArma, bool nonSalvareArmaCorrente, bool soloSalvataggio) {
    const GunSpec* spec = gunSpec(tipoArma);
    if (!spec) {
        print("WARNING: there is no gun \"", tipoArma, "\"");
        return nullptr;
    }
    registra(*spec);
    if (soloSalvataggio) return nullptr;

    Arsenal& own = arsenal();
    // Taking up a gun already held skips this block: it gains ammunition, but no second pack is
    // hidden.
    if (!indexOf(tipoArma)) {
        hideSparePack(*spec);
        own.guns.push_back(std::make_unique<Gun>(*spec));
        activeGuns().push_back(own.guns.back().get());
        if (!own.hands) own.hands = addHandsLayer();
        restartHeroLayers();
    }
    Gun& gun = *own.guns[*indexOf(tipoArma)];
    gun.addAmmo();
    // Needed for the first gun, because cambia returns at once when there are fewer than two.
    handToHero(gun);
    cambia(tipoArma, !nonSalvareArmaCorrente);
    return &gun;
}

Fucile* cambia(std::string_view quale, bool salvaTipo) {
    Arsenal& own = arsenal();
    if (own.guns.size() < 2) return nullptr;
    // Wraps around: with three guns and the last one current, (2 + 1) % 3 gives 0.
    own.current = indexOf(quale).value_or((own.current + 1) % own.guns.size());
    Gun& chosen = *own.guns[own.current];
    handToHero(chosen);
    for (const auto& gun : own.guns) gun->visibilitaIcona(gun.get() == &chosen);
    own.hands->isVisible = chosen.spec.mani;
    own.hands->toFront();
    if (salvaTipo) gameProgress::settings().armaCorrente = chosen.spec.tipoArma;
    return &chosen;
}

void aggiornaStelleArma() {
    if (!currentLevel()) return;
    for (const auto& gun : arsenal().guns) gun->aggiornaStelleArma();
}

}  // namespace mirefall::armeria
