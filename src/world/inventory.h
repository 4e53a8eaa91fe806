// The row of key items that the hero carries through the running level.
#pragma once

#include <string>
#include <string_view>

#include "world/entity.h"

namespace mirefall::inventory {

/// Starts an empty row.
void init();
/// Flies `item`, a picture in the level's `inventoryGrp`, into the next slot, even when the row is full.
void add(Node* item, std::string chiave);
bool isFull();
bool isInInventory(std::string_view chiave);
/// Flies the newest item with the key to `ostacolo`, then calls back. False when none is carried.
bool usa(std::string_view chiave, Entity& ostacolo, Action onAfterRemoved);
/// Takes the newest item with the key away at once. False when none is carried.
bool rimuovi(std::string_view chiave);
/// The keys of what is carried, oldest first.
std::vector<std::string> keys();

}  // namespace mirefall::inventory
