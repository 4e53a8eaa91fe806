// Trees, and areas of any shape laid out on a grid: trenches, holes and hedges.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/shapes.h"

namespace mirefall {

struct HoleLook {
    /// Rows from the top; true is a filled cell, 80 units a side. The first row gives the width.
    std::vector<std::vector<bool>> shape;
    std::string img = "scenes/pavimenti/vuoto";  ///< A sheet of 3 by 3 tiles.
    bool inerme = false;                         ///< Only drawn: nothing blocks.
    std::string creaMuri;                        ///< When given, cells stand up as pieces with this picture.
    std::string creaMuri2;            ///< For pieces with another below; `creaMuri` + "Sopra" if empty.
    bool blocchiDisomogenei = false;  ///< Pieces get uneven widths and random flips.
    bool nonSbiadibile = false;       ///< Pieces never fade.
    double altezzaSiepe = 126;
};

/// What blocks one filled cell. The level makes it a wall of its object list.
struct HoleBlock {
    Ref<Shape> picture;
    /// Only a standing piece has one. The others are invisible, cast no shadow and are not depth-sorted.
    std::optional<BodyBox> piedi;
    /// It fades while the hero is between its top and its base.
    bool fades = false;
};

struct Hole {
    Ref<Group> tiles;
    std::vector<HoleBlock> blocks;
};

/// The groups that the parts of a hole go into.
struct HoleLayers {
    Group* tiles;
    Group* floor;
    Group* standing;
};

namespace imgLoader {

/// The trunk and three layers of crown, centred on the group's origin.
Ref<Group> albero(double x, double y, Group* grp, int seq);

/// `offset` runs from the centre of the screen to the centre of the first cell; tiles and blocks are in
/// place.
Hole creaBuco(const HoleLayers& layers, Vec2 offset, const HoleLook& look);

}  // namespace imgLoader
}  // namespace mirefall
