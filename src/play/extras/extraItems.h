// What the things that the player owns, buys or is given do inside a level.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirefall {

/// Applies the upgrades, and installs the level's `aggiungiArmaExtra` for gifts, which are single-use.
void setUpExtraItems();
/// Applies an item by its code; one that is `sigolo` at most once in a level.
void aggiungiArmaExtra(std::string_view codice, bool sigolo, bool nonSalvareArmaCorrente = false);
/// The single-use items that were applied in this level.
std::vector<std::string>& articoliComprati();
/// Brings the level up to date after an upgrade was bought.
void aggiornaAcquistoIncrementale(std::string_view codice);
/// Hands the hero the guns that he owns, except in prison.
void caricaArmiDaFuoco();

}  // namespace mirefall
