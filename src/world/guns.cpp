/*
 * Looks up rows of the gun table, enters owned guns in the progress, and keeps the running level's
 * guns as a list of bare pointers in that level's state. The table and progress functions work
 * with no level running, whereas whatever goes through `activeGuns` throws without one, because
 * `level()` does.
 */
#include "world/guns.h"

#include <algorithm>

#include "base/save/gameProgress.h"
#include "media/sound/soundMng.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "world/level.h"

namespace mirefall {

void Fucile::addAmmo(std::optional<int> count) {
    setAmmo(ammo_ + count.value_or(spec.capienza));
    soundMng::effetto("ammo").play();
}

namespace armeria {
namespace {

struct ActiveGuns {
    std::vector<Fucile*> list;
};

}  // namespace

const GunSpec* gunSpec(std::string_view tipoArma) {
    const auto found = std::ranges::find(settaggioArmi, tipoArma, &GunSpec::tipoArma);
    return found == settaggioArmi.end() ? nullptr : &*found;
}

const GunSpec* getRandomAmmoTipeMaxAmmo() {
    std::vector<const GunSpec*> lots;
    // Each owned gun goes in `prob` times: with only pistola (30) and magnum (5) owned, pistola
    // holds 30 of the 35 lots.
    for (const GunSpec& gun : settaggioArmi)
        if (gameProgress::progress().armi.contains(gun.tipoArma)) lots.insert(lots.end(), gun.prob, &gun);
    return lots.empty() ? nullptr : randomOf(lots);
}

void registra(const GunSpec& gun) {
    Progress& progress = gameProgress::progress();
    const std::string key(gun.tipoArma);
    // `try_emplace` leaves an existing entry alone, so entering an owned gun again resets neither
    // its ammunition nor its upgrades.
    progress.armi.try_emplace(key, gun.capienza);
    progress.pot.try_emplace(key, 0);
    if (Level* running = currentLevel()) {
        running->perShop.fucili.try_emplace(key, 0);
        running->perShop.qualsiasiArma = !progress.silenziatoreOn;
    }
}

std::vector<Fucile*>& activeGuns() {
    return level().state<ActiveGuns>().list;
}

Fucile* getArma(std::string_view tipoArma) {
    for (Fucile* gun : activeGuns())
        if (gun->spec.tipoArma == tipoArma) return gun;
    print("arma non trovata in armeria ", tipoArma);
    return nullptr;
}

Fucile* getRandomAmmoTipe() {
    return activeGuns().empty() ? nullptr : randomOf(activeGuns());
}

}  // namespace armeria
}  // namespace mirefall
