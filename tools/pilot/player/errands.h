// What a player sets out to do with the things of a level. Each fails when it cannot be done.
#pragma once

#include "pilot/player/player.h"

namespace mirefall {

/// An object, weapon or figure by its key.
Entity& entityNamed(std::string_view chiave);

void walkToPoint(Player& player, Vec2 point);
/// Ends within its reach, once the level has had time to notice.
void walkTo(Player& player, Entity& thing);
/// Walks until the action button offers it, and presses the button.
void actOn(Player& player, Entity& thing);
/// A weapon or an item; he opens the container that it is in.
void pickUp(Player& player, Entity& thing);

/// The whole weapons that lie about.
std::vector<Entity*> looseWeapons();
/// Where the hero takes one of these weapons or items as he passes.
Goal pickingUp(const std::vector<Entity*>& things);

}  // namespace mirefall
