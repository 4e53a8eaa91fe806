/*
 * Turns item codes into effects on the hero, the level and the saved progress. Codes come in
 * through aggiungiArmaExtra, which notes the single-use ones in the level's state and passes them
 * to apply. That tries the item table first, then guns, then ammunition, and treats what is left
 * as a weapon to hand over. caricaArmiDaFuoco sends the owned guns down the same path and
 * afterwards restores their ammunition and the gun last in use.
 */
#include "play/extras/extraItems.h"

#include "base/base.h"
#include "figures/pets/pets.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "platform/display/screen.h"
#include "play/controls/controls.h"
#include "play/hud/hud.h"
#include "weapons/armeria.h"
#include "weapons/guns/layers.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr int kAmbushExplained = 117004;
constexpr double kMealLife = 10, kDoubleBatteryUnits = 20;

// Callers pass only colours. The particle limit is added here, so regenerate, which passes
// nothing, gets it too.
void addAura(EffectOverrides colors = {}) {
    colors.emplace_back("maxParticles", 3);
    const Ref<Effect> aura = createEffect(level().mainFrame, "greenFire", colors);
    hero().dipendenze.push_back({.node = aura, .segui = Vec2{0, -20}});
}

/// A pickable at the hero's feet, which he therefore takes at once.
Entity* dropOnHero(const Record& entry, int idx) {
    // The entry's position is measured from the screen's centre: a hero at x 700 with the centre
    // at 500 gives 200.
    const Vec2 offset = hero().worldPosition() - screen::center;
    entry.set("tipo", "arredo");
    entry.set("pickable", true);
    entry.set("x", offset.x);
    entry.set("y", offset.y);
    Entity* item = level().creaOstacolo(entry);
    if (!item) return nullptr;
    item->idx = idx;
    level().oggetti.push_back(item);
    return item;
}

// The flag is a field of the level, passed by reference, and is set even if the object cannot be
// made. The key also names the picture, so "fusibile" loads "scenes/arredi/fusibile".
void giveKeyItem(bool& isGiven, std::string_view chiave) {
    isGiven = true;
    dropOnHero({{"chiave", chiave}, {"img", concat("scenes/arredi/", chiave)}}, 0);
}

void creaAmmo(const GunSpec& gun) {
    // No pack is made unless getArma finds the gun that it belongs to.
    if (!armeria::getArma(gun.tipoArma)) return;
    const Record entry{{"img", "scenes/menu/risorse/ammo"},
                       {"risorsa", true},
                       {"isAmmo", gun.tipoArma},
                       {"vuoleCambiare", true}};
    if (Entity* pack = dropOnHero(entry, 1)) {
        pack->id = "risorsa";
        pack->node()->toBack();
    }
}

void giveWeapon(std::string_view tipo) {
    // Made at 0, 0 and moved afterwards. The weapon and its visual are placed separately, and both
    // must be at the hero before raccogli is called.
    Arma* weapon = level().creaArma({{"tipo", tipo}, {"x", 0}, {"y", 0}});
    if (!weapon) return;
    Hero& ch = hero();
    // The hero lets go of the weapon in hand before the new one is picked up.
    ch.arma = nullptr;
    ch.isUp = false;
    weapon->setPosition(ch.worldPosition());
    weapon->visual()->setPosition(ch.worldPosition());
    creaOggetto(*weapon);
    weapon->idx = 1;
    weapon->raccogli();
}

void giveVest() {
    hero().resistenzaDanno = true;
    addGearIcon("scenes/menu/risorse/giubbotto");
}

// Fireproofing is set on the hero and in the saved progress together, so the two agree.
void makeFireproof() {
    Hero& ch = hero();
    gameProgress::progress().ignifugoOn = ch.ignifugo = true;
    ch.invoke("brina");
    const Ref<Effect> snow = createEffect(level().mainFrame, "fiocchi");
    // The entry holds its own reference to the snow, which keeps the effect alive while it is
    // moved to 40 above the hero on each run.
    level().addFrameEntry([snow, &ch] { snow->setPosition(ch.worldPosition() - Vec2{0, 40}); });
}

void doubleBattery() {
    level().batt2x = true;
    gameProgress::tmp().batteria = kDoubleBatteryUnits;
    // Called last, so that it finds both the doubled flag and the new charge.
    level().showBattery();
}

void feed() {
    Hero& ch = hero();
    // A missing life counts as 0, and the maximum rises only if the meal goes past it. With 95 of
    // 100 the hero gets 105 of 105; with 50 of 100 he gets 60 of 100.
    ch.vita = ch.vita.value_or(0) + kMealLife;
    ch.vitaMax = std::max(ch.vitaMax, *ch.vita);
    const Ref<Effect> glow = createEffect(level().mainFrame, "greenFire");
    glow->setPosition(ch.worldPosition() - Vec2{0, 10});
    // Stopped first and removed two seconds later, which leaves particles already in the air time
    // to die out.
    util::makeTimer(500ms, [glow] { glow->stopEffect(); });
    util::makeTimer(2500ms, [glow] { glow->remove(); });
}

void breakCameras() {
    // Loops over a copy, since breaking one object may change the level's list. An object removed
    // along the way is caught by exists().
    for (Entity* thing : std::vector(level().oggetti))
        if (thing->exists() && thing->def.flag("camera")) thing->tryInvoke("rompi");
}

void wearGoggles() {
    lights::visoreNotturno(true);
    SmartSprite& figure = *hero().sprite();
    const auto source =
        newSmartSprite("personaggio/visore.png", "stay", nullptr, 0, 0, {}, "personaggio.png");
    source->strato1()->setPosition(figure.strato1()->position());
    // The layer moves into the hero's figure before the temporary sprite is removed; in the other
    // order it would go with the sprite.
    figure.insert(source->strato1());
    source->remove();
    armeria::restartHeroLayers();
}

void cureParalysis() {
    hero().immuneImmobilizzazione = true;
    hero().shakera();
    addAura({{"startColorGreen", 0.4}, {"startColorRed", 1}, {"startColorBlue", 1}});
    addGearIcon("scenes/menu/risorse/Damon");
    soundMng::effetto("guarigione").play(0.5);
}

void curePoison() {
    hero().immuneVeleno = true;
    hero().disinfetta();
    addAura({{"startColorGreen", 0.4}, {"startColorBlue", 1}});
    addGearIcon("scenes/menu/risorse/pozione");
}

void regenerate() {
    hero().ricaricaVitaContinuamente = 0;
    addAura();
}

void doubleDamage() {
    // Multiplies the present value, so applying it twice would give four times the strength. The
    // flag in doubleExperience does not add up like that.
    level().forzaCh *= 2;
    addAura({{"startColorGreen", 0.4}, {"startColorRed", 1}, {"startColorBlue", 0.4}});
}

void doubleExperience() {
    level().exp2x = true;
    addAura({{"startColorGreen", 0.8}, {"startColorRed", 1}, {"startColorBlue", 0.8}});
}

/// For what acts only through a saved flag, which the shop sets.
void nothing() {}

struct Item {
    std::string_view codice;
    void (*apply)();
};

// Codes must match exactly, capitals included. The lambdas capture nothing, which lets them stand
// as plain function pointers in a constexpr table.
constexpr Item kItems[] = {
    {"agguato", [] { generaDialogo(kAmbushExplained); }},
    {"fuga", nothing},
    {"felpato", nothing},
    {"FRANGIVETRO", nothing},
    {"silenziatore", nothing},
    {"GIUBBOTTO", giveVest},
    {"CHIAVE", [] { giveKeyItem(level().passpartu, "passpartu"); }},
    {"FUSIBILE", [] { giveKeyItem(level().fusibile, "fusibile"); }},
    {"TRONCHESI", [] { giveKeyItem(level().tronchesi, "tronchesi"); }},
    {"IGNIFUGO", makeFireproof},
    {"BATT_2X", doubleBattery},
    {"cibo", feed},
    {"chaff", breakCameras},
    {"visore", wearGoggles},
    {"paralizzante", cureParalysis},
    {"velenoso", curePoison},
    {"vitaContinua", regenerate},
    {"radar", showRadar},
    {"amici", [] { level().amiciCombattivi = true; }},
    {"capra", personaggi::creaCapra},
    {"gatto", personaggi::creaGatto},
    {"drone", personaggi::creaDrone},
    {"piccioni", personaggi::creaStormoPiccioni},
    {"danno2x", doubleDamage},
    {"exp2x", doubleExperience},
};

// The order decides what a code means: a table entry wins over a gun of the same name, and a gun
// wins over an ammunition picture.
void apply(std::string_view codice, bool nonSalvareArmaCorrente) {
    if (const auto item = std::ranges::find(kItems, codice, &Item::codice); item != std::end(kItems))
        return item->apply();
    if (armeria::gunSpec(codice)) {
        print("attiva ", codice);
        armeria::attiva(codice, nonSalvareArmaCorrente);
        return;
    }
    // A code equal to some gun's imgAmmo stands for a pack for that gun. Anything else goes to
    // giveWeapon, which does nothing if no weapon can be made from it.
    const auto gun = std::ranges::find(armeria::settaggioArmi, codice, &GunSpec::imgAmmo);
    gun != armeria::settaggioArmi.end() ? creaAmmo(*gun) : giveWeapon(codice);
}

}  // namespace

std::vector<std::string>& articoliComprati() {
    // The type is the key to this slot in the level's state. Being local, it cannot be named, and
    // so not clashed with, elsewhere. The list belongs to the level and begins empty with each new
    // one.
    struct Applied {
        std::vector<std::string> codes;
    };
    return level().state<Applied>().codes;
}

// A single-use code that comes again is not applied again: if it is a gun the hero has, ammunition
// is added, otherwise nothing happens. Without `sigolo` the list is neither checked nor extended,
// so the item is applied at every call.
void aggiungiArmaExtra(std::string_view codice, bool sigolo, bool nonSalvareArmaCorrente) {
    std::vector<std::string>& applied = articoliComprati();
    print("aggiunta arma... ", codice, ' ', sigolo, ' ', applied.size());
    if (sigolo && util::isContained(applied, codice)) {
        if (Fucile* gun = armeria::gunSpec(codice) ? armeria::getArma(codice) : nullptr) {
            gun->addAmmo();
            print("esisteva già, quindi ammo aggiunte!");
        }
        return;
    }
    // Noted before it is applied, so the same code coming back from inside apply counts as a
    // repeat.
    if (sigolo) applied.emplace_back(codice);
    apply(codice, nonSalvareArmaCorrente);
    print("arma aggiunta. ", codice);
}

void aggiornaAcquistoIncrementale(std::string_view codice) {
    const int bought = gameProgress::progress().upgrade(codice);
    if (codice == "gittata") levettaFuoco().pot_gittata = bought;
    // Each step bought adds a tenth to the base speed, so 3 steps give 1.3. It is worked out
    // afresh from the total and does not build up over repeated calls.
    if (codice == "velocita") hero().velocitaBase = 1 + bought * 0.1;
    armeria::aggiornaStelleArma();
}

void setUpExtraItems() {
    level().aggiungiArmaExtra = [](std::string_view codice) { aggiungiArmaExtra(codice, true); };
    aggiornaAcquistoIncrementale("gittata");
}

void caricaArmiDaFuoco() {
    print("carico armeria...");
    if (level().prigioneMode) return;
    // A copy, since taking up a gun writes to the progress.
    const ByName<int> owned = gameProgress::progress().armi;
    for (const auto& [tipo, ammo] : owned) {
        if (!armeria::gunSpec(tipo)) continue;
        aggiungiArmaExtra(tipo, true, true);
        // Comes after the gun is taken up, so the saved count replaces the ammunition it got
        // there, or through addAmmo on a repeated load.
        if (Fucile* gun = armeria::getArma(tipo)) gun->setAmmo(ammo);
    }
    // Read after the loop, which passes true for nonSalvareArmaCorrente so that taking up each gun
    // leaves the saved choice alone. A gun no longer owned is not selected.
    const std::string current = gameProgress::settings().armaCorrente;
    if (owned.contains(current)) armeria::cambia(current);
    print("armeria carica.");
}

}  // namespace mirefall
