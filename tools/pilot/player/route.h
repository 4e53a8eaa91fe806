// Finds the hero a way through the running level: round whatever is solid, through the doors that he can
// open, and clear of zombies and fire where there is room.
#pragma once

#include <deque>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "world/entity.h"

namespace mirefall {

/// Where a walk may end.
struct Goal {
    Hook<bool(Vec2)> contains;
    /// The search leans towards the nearest of these; with none it spreads evenly.
    std::vector<Vec2> landmarks = {};
    /// The last few units are covered by leaning towards the first landmark.
    bool needsLeaning = false;
};

using Route = std::deque<Vec2>;

/// Alive, in the open, and a thing that bites.
bool isAtLarge(const Enemy& zombie);

class RouteFinder {
public:
    /// The points to walk through, from where the hero stands; nothing when there is no way.
    std::optional<Route> find(const Goal& goal);
    /// Whether he can walk straight from one point to the other, no nearer to harm than `end` is.
    bool isOpen(Vec2 start, Vec2 end);
    /// The shut door that he would touch at that place, or null.
    Entity* doorAt(Vec2 place) const;
    /// Treats the door as a wall from now on.
    void giveUpOn(const Entity& door) { stuckDoors_.insert(&door); }

private:
    struct Ground {
        bool isBlocked = false;
        Entity* door = nullptr;
        double extraCost = 0;
    };
    struct Cell {
        int column, row;
        bool operator==(const Cell&) const = default;
    };
    struct CellHash {
        std::size_t operator()(Cell cell) const { return cell.column * 65599 + cell.row; }
    };

    Ground probe(Vec2 place) const;
    const Ground& groundOf(Cell cell);
    bool canOpen(const Entity& door) const;
    double danger(Vec2 place) const;

    std::unordered_map<Cell, Ground, CellHash> ground_;  ///< Probed during this search.
    /// Bodies far from the hero are switched off, so what was once seen to be solid is remembered.
    std::unordered_map<Cell, bool, CellHash> wasBlocked_;
    std::set<const Entity*> stuckDoors_;
};

}  // namespace mirefall
