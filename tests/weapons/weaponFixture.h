// A bare level in which the hero takes up, carries and throws real weapons.
#pragma once

#include "support/levelFixture.h"
#include "weapons/armi.h"
#include "weapons/weapon.h"

namespace mirefall {

class WeaponFixture : public LevelFixture {
protected:
    WeaponFixture() { creaBodyCh(hero()); }

    /// Lies at `offset` from the screen's centre, where the hero stands, near enough to be looked after.
    static armi::Weapon& addWeapon(std::string_view tipo, Vec2 offset = {}, Record entry = {}) {
        entry.set("tipo", tipo);
        entry.set("x", offset.x);
        entry.set("y", offset.y);
        auto& weapon = static_cast<armi::Weapon&>(*armi::creaArma(entry));
        weapon.isOggettoVicino = true;
        level().oggetti.push_back(&weapon);
        creaOggetto(weapon);
        return weapon;
    }

    /// Lays it at the hero's feet, where he takes it up.
    armi::Weapon& carry(std::string_view tipo) {
        armi::Weapon& weapon = addWeapon(tipo);
        wait(150ms);
        EXPECT_EQ(hero().arma, &weapon);
        return weapon;
    }

    static void throwAt(Target target) {
        level().illumina = target;
        std::exchange(hero().arma, nullptr)->usa(1);
        hero().isUp = false;
    }
};

}  // namespace mirefall
