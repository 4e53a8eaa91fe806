// The table of weapon kinds. A new kind is a row in tipi.cpp and a sheet of the same name.
#pragma once

#include <span>
#include <string_view>

namespace mirefall::armi {

class Weapon;

struct WeaponKind {
    std::string_view name;
    double forza;                       ///< The damage of a hit, and how long it lasts in a fire.
    double w, h;                        ///< The size of its box.
    double halfHeight;                  ///< Of its footprint, which is as wide as the box.
    std::string_view suono;             ///< When it lands broken.
    std::string_view suonoCaduto = {};  ///< When it lands whole; empty for the same sound.
    void (*costruttore)(Weapon&) = nullptr;

    double y = -8;       ///< Where its footprint lies.
    double yInMano = 8;  ///< How far below the top of the hero's frame it is carried.
    bool isArmaPiatta = false;
    bool infiammatore = false;
    int varianteDft = 0;  ///< The sheet's variant when the entry names none; 0 for the plain sheet.
    bool isLunga = false, isLungaBack = false;  ///< It sticks out ahead of the hero, or behind him.
    double shiftXrotazione = 0;
    double ySchermo = 0;  ///< Where a television has its screen.
    int durata = 0;       ///< How many strikes a blade lasts.
};

std::span<const WeaponKind> tipi();
/// Null when there is no such kind.
const WeaponKind* findKind(std::string_view name);

}  // namespace mirefall::armi
