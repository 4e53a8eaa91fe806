// Books, crockery, bottles and the like: kinds that differ in what is left of them when they land.
#include "weapons/kinds/kinds.h"
#include "weapons/weapon.h"

namespace mirefall::armi {
namespace {

// In the shadow group the picture casts no shadow of its own and is left out of depth sorting.
void layFlat(Weapon& weapon) {
    level().gruppoOmbre->insert(weapon.immagine);
    weapon.noOmbra = weapon.skipZsorting = true;
}

// The foot box is thinned before rompi runs, so it is already in place for the break: with
// defTipo.y at 10 it is centred on 14 and reaches from 12 to 16.
void shatter(Weapon& weapon) {
    weapon.piedi->y = weapon.defTipo.y + 4;
    weapon.piedi->halfHeight = 2;
    weapon.rompi();
}

}  // namespace

void creaLibro(Weapon& weapon) {
    weapon.nonRuotare = true;
    weapon.onAfterUsed = [&weapon] {
        if (weapon.isRotto) layFlat(weapon);
        level().generaFogli(weapon, weapon.isRotto ? 3 : 1, 1);
    };
}

void creaPiatto(Weapon& weapon) {
    weapon.nonRuotare = weapon.noOmbra = true;
    weapon.onAfterUsed = [&weapon] {
        layFlat(weapon);
        weapon.rompi();
    };
}

void creaPosate(Weapon& weapon) {
    weapon.nonRuotare = weapon.noOmbra = true;
    // It has no shadow until it lands; the flag is cleared only after shatter has run.
    weapon.onAfterUsed = [&weapon] {
        shatter(weapon);
        weapon.noOmbra = false;
    };
}

void creaBottiglia(Weapon& weapon) {
    weapon.onAfterUsed = [&weapon] {
        layFlat(weapon);
        shatter(weapon);
    };
}

void creaCarillon(Weapon& weapon) {
    creaBottiglia(weapon);
    weapon.suono = "carillon";
}

void creaChitarra(Weapon& weapon) {
    // Picking it up and landing undo each other's alwaysDown, while noOmbra stays set from the
    // first pick-up on.
    weapon.onRaccogli = [&weapon] {
        weapon.noOmbra = true;
        weapon.alwaysDown = false;
    };
    weapon.onAfterUsed = [&weapon] { weapon.alwaysDown = true; };
}

void piattoAfterRotto(Weapon& weapon) {
    weapon.onAfterUsed = [&weapon] {
        if (weapon.isRotto) layFlat(weapon);
    };
}

void noOmbra(Weapon& weapon) {
    weapon.onAfterUsed = [&weapon] {
        if (weapon.isRotto) weapon.noOmbra = true;
    };
}

}  // namespace mirefall::armi
