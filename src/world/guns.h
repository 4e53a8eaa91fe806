// The nine guns as pickups, loot and the shop see them: their numbers, and those the hero has in this level.
// Carrying and firing them is in weapons/.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace mirefall {

struct GunSpec {
    std::string_view tipoArma;
    int capienza;              ///< Cartridges in a pack.
    double forza;              ///< Damage of a hit, before upgrades.
    std::string_view imgAmmo;  ///< Names its ammunition in pictures and in the shop.
    bool mani;                 ///< Held in both hands.
    int prob;                  ///< Its weight when ammunition is drawn.
};

/// A gun that the hero has in the running level.
class Fucile {
public:
    explicit Fucile(const GunSpec& row) : spec(row) {}
    virtual ~Fucile() = default;

    int ammo() const { return ammo_; }
    virtual void setAmmo(int count) { ammo_ = count; }
    /// Adds that many cartridges, or a pack, with the sound of reloading.
    void addAmmo(std::optional<int> count = {});
    /// Makes it the current gun; `salvaTipo` remembers the choice for later levels.
    virtual void equip(bool salvaTipo) = 0;

    const GunSpec& spec;

private:
    int ammo_ = 0;
};

namespace armeria {

inline constexpr std::array<GunSpec, 9> settaggioArmi{{
    {"pistola", 14, 2, "ammo4", false, 30},
    {"sparapatate", 50, 1, "ammo6", true, 15},
    {"magnum", 9, 3, "ammo5", false, 5},
    {"fucile", 10, 3, "ammo", true, 4},
    {"mitra", 60, 1, "ammo2", true, 4},
    {"lanciagranate", 6, 4, "ammo3", true, 3},
    {"lanciafiamme", 12, 3, "ammo9", true, 4},
    {"laser", 8, 5, "ammo7", true, 2},
    {"protonico", 10, 6, "ammo8", true, 1},
}};

/// The guns' keys.
inline constexpr auto fucili = [] {
    std::array<std::string_view, settaggioArmi.size()> keys;
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = settaggioArmi[i].tipoArma;
    return keys;
}();

/// Null for a key that is no gun's.
const GunSpec* gunSpec(std::string_view tipoArma);
/// One of the guns that the player owns, by their weights; null when he has none. It needs no level.
const GunSpec* getRandomAmmoTipeMaxAmmo();
/// Enters the gun in the progress with its first pack, unless it is owned already. It needs no level.
void registra(const GunSpec& gun);

/// The guns of the running level, in the order in which they came.
std::vector<Fucile*>& activeGuns();
/// Null, with a log line, when that gun is not active.
Fucile* getArma(std::string_view tipoArma);
/// Any active gun; null when there is none.
Fucile* getRandomAmmoTipe();

}  // namespace armeria
}  // namespace mirefall
