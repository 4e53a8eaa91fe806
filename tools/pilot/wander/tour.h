// The places that random play visits in turn: each of the menu's overlays and every level of the game.
#pragma once

#include <string>
#include <vector>

#include "pilot/wander/frames.h"

namespace mirefall {

struct Place {
    std::string name;
    /// Of the story level, 0 for the tutorial; chapter 0 for one of the menu's overlays.
    int chapter = 0, level = 0;
    int door = 0;  ///< The overlay's, in the menu.
};

/// The tutorial and story levels that the game's resources hold, and the menu's overlays.
std::vector<Place> tourPlaces();

/// Goes there as a player would, from wherever the game is. Gives whether the overlay or level opened.
/// A level is left to finish its opening when `isPatient`; otherwise the play begins as soon as it is built.
bool travel(Frames& frames, const Place& place, bool isPatient);

}  // namespace mirefall
