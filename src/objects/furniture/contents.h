// What a level has put inside a container: an item, a weapon, a zombie or a survivor.
#pragma once

#include <optional>

#include "objects/ostacolo.h"
#include "objects/stratiPerSprite.h"

namespace mirefall::furniture {

/// Where contents lie among a container's children: on its back slice, under the others.
inline constexpr int kContentsLayer = 1;

/// Gives the container `inserisci` and `onAperto`.
class Contents {
public:
    Contents(Ostacolo& container, const ostacoli::SlicedSprite& row);

private:
    struct Hittability {
        bool colpibile;
        Hook<void(const Hit&)> colpisci;
    };

    void stow(Entity& thing);
    void reveal();
    void passHitsOn(Enemy& zombie);
    void takeHitsAgain();
    void release(Entity& thing);

    Ostacolo& container_;
    const ostacoli::SlicedSprite& row_;
    Entity* waiting_ = nullptr;           ///< Inside, and not revealed yet.
    std::optional<Hittability> ownHits_;  ///< Set aside while hits go to the zombie inside.
};

}  // namespace mirefall::furniture
