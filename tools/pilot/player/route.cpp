/*
 * Searches a grid of cells, 6 units apart, for the cheapest way to a goal. find() takes the most
 * promising cell first and asks groundOf() what each neighbour costs; that joins probe(), which
 * queries the physics bodies, with danger() from zombies. The answers in ground_ last for one
 * search, while wasBlocked_ and stuckDoors_ carry over to later ones. isOpen() and doorAt() probe
 * afresh, so they see the level as it is now.
 */
#include "pilot/player/route.h"

#include <algorithm>
#include <queue>

#include "platform/physics/physics.h"
#include "world/inventory.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr double kCellSize = 6;
constexpr double kClearance = 1.5;
constexpr double kBeyondPlayArea = 200;
constexpr Vec2 kSureSight{500, 330};  ///< Every body this near the hero is switched on.
constexpr int kMostCells = 400'000;
// What a step costs on top of its length, in lengths.
constexpr double kDoorCost = 3, kFireCost = 60, kZombieCost = 25;
constexpr double kHunterBerth = 85, kSleeperBerth = 55;

bool stopsHero(const Node& node, const Entity* thing) {
    if (node.body().isSensor()) return false;
    return !thing || !(thing->isPersonaggio || thing->isZombie || thing->isArma || thing->isAmico ||
                       thing->isSuperstite || thing->isProiettile || thing->isPozza);
}

bool isInBounds(Vec2 place) {
    const Level& scene = level();
    return Bounds{scene.minX - kBeyondPlayArea, scene.minY - kBeyondPlayArea, scene.maxX + kBeyondPlayArea,
                  scene.maxY + kBeyondPlayArea}
        .contains(place);
}

// As no step costs less than its length, this distance never overstates the cost of reaching a
// landmark, so a cell's first visit is its cheapest. Where a goal lies around a landmark, the
// search favours the side nearer to it. Zero for no landmarks leaves cost alone to decide.
double distanceToNearest(Vec2 place, const std::vector<Vec2>& landmarks) {
    double nearest = landmarks.empty() ? 0 : HUGE_VAL;
    for (const Vec2 landmark : landmarks) nearest = std::min(nearest, (landmark - place).length());
    return nearest;
}

}  // namespace

bool isAtLarge(const Enemy& zombie) {
    return zombie.exists() && !zombie.morto && !zombie.isNascosto;
}

bool RouteFinder::canOpen(const Entity& door) const {
    if (!door.isPorta || !door.apriChiudi || door.isExit || door.isAnta || door.isBloccato) return false;
    if (stuckDoors_.contains(&door)) return false;
    // A locked door counts as one he can open only with `passpartu` or when the item that its
    // `reagisci` names is in the inventory.
    return !door.serrato || level().passpartu || inventory::isInInventory(door.def.text("reagisci", ""));
}

RouteFinder::Ground RouteFinder::probe(Vec2 place) const {
    const BodyBox feet = hero().piedi.value_or(BodyBox{});
    const Bounds box = Bounds::around(place + Vec2{feet.x, feet.y}, feet.halfWidth + kClearance,
                                      feet.halfHeight + kClearance);
    Ground ground{.isBlocked = !isInBounds(place)};
    for (const Node* node : physics::queryRegion(box)) {
        Entity* thing = entityOf(node);
        // The hero is left out, or his own burning would add to the cost of the ground about him.
        if (thing && thing != &hero() && (thing->isFuoco || thing->aFuoco)) ground.extraCost += kFireCost;
        if (!stopsHero(*node, thing)) continue;
        if (thing && canOpen(*thing)) {
            ground.door = thing;
            ground.extraCost += kDoorCost;
        } else {
            ground.isBlocked = true;
        }
    }
    return ground;
}

const RouteFinder::Ground& RouteFinder::groundOf(Cell cell) {
    const auto [known, isNew] = ground_.try_emplace(cell);
    Ground& ground = known->second;
    if (!isNew) return ground;

    const Vec2 place{cell.column * kCellSize, cell.row * kCellSize};
    ground = probe(place);
    ground.extraCost += danger(place);
    bool& wasBlocked = wasBlocked_[cell];
    // Far from the hero an empty probe proves nothing, so a cell once blocked stays blocked. Near
    // him the probe is believed and replaces the memory, which frees a cell whose obstacle has
    // gone.
    if (!isWithin(place, hero().worldPosition(), kSureSight.x, kSureSight.y)) ground.isBlocked |= wasBlocked;
    wasBlocked = ground.isBlocked;
    return ground;
}

double RouteFinder::danger(Vec2 place) const {
    double cost = 0;
    for (const Enemy* zombie : level().zombies) {
        if (!isAtLarge(*zombie)) continue;
        const double berth = zombie->isAttivo ? kHunterBerth : kSleeperBerth;
        // Falls off evenly with distance and adds up over zombies: an active one costs 25 on the
        // spot, 12.5 at 42.5 units and nothing from 85 on.
        cost += kZombieCost * std::max(0.0, 1 - (zombie->position() - place).length() / berth);
    }
    return cost;
}

Entity* RouteFinder::doorAt(Vec2 place) const {
    return probe(place).door;
}

bool RouteFinder::isOpen(Vec2 start, Vec2 end) {
    // Keeps samples at most 3 units apart, so that nothing thin is stepped over: 10 units give 4
    // samples, 2.5 apart. The start itself is not probed.
    const int samples = static_cast<int>((end - start).length() / (kCellSize / 2)) + 1;
    // The greater danger of the two ends is the limit, so he may cut straight away from a zombie
    // that is already close.
    const double accepted = std::max(danger(start), danger(end));
    for (int i = 1; i <= samples; ++i) {
        const Vec2 place = start + (end - start) * i / samples;
        const Ground ground = probe(place);
        if (ground.isBlocked || ground.extraCost > 0 || danger(place) > accepted) return false;
    }
    return true;
}

std::optional<Route> RouteFinder::find(const Goal& goal) {
    struct Visit {
        double cost;
        Cell from;
        bool isDone = false;
    };
    struct Lead {
        double estimate;
        Cell cell;
        bool operator<(const Lead& other) const { return estimate > other.estimate; }
    };
    const auto placeOf = [](Cell cell) { return Vec2{cell.column * kCellSize, cell.row * kCellSize}; };

    ground_.clear();
    const Vec2 feet = hero().worldPosition() / kCellSize;
    const Cell start{static_cast<int>(std::lround(feet.x)), static_cast<int>(std::lround(feet.y))};
    std::unordered_map<Cell, Visit, CellHash> visits{{start, {0, start}}};
    std::priority_queue<Lead> leads;
    leads.push({0, start});

    while (!leads.empty() && std::ssize(visits) < kMostCells) {
        const Cell cell = leads.top().cell;
        leads.pop();
        // A cell is queued again whenever a cheaper way to it turns up; only the first taken out
        // counts.
        if (std::exchange(visits.at(cell).isDone, true)) continue;
        // The start is not refused when blocked, only as a goal, so he can still walk out of a
        // tight spot.
        if (const Ground& here = groundOf(cell);
            !here.isBlocked && !here.door && goal.contains(placeOf(cell))) {
            Route route{placeOf(cell)};
            // The start is left off unless it is itself the goal, so a route that is found has at
            // least one point.
            for (Cell at = visits.at(cell).from; at != start; at = visits.at(at).from)
                route.push_front(placeOf(at));
            return route;
        }
        for (int i = 0; i < 9; ++i) {
            const Cell next{cell.column + i % 3 - 1, cell.row + i / 3 - 1};
            if (next == cell || groundOf(next).isBlocked) continue;
            const double length = (placeOf(next) - placeOf(cell)).length();
            // A door makes a step of 6 cost 6 * (1 + 3) = 24.
            const double cost = visits.at(cell).cost + length * (1 + groundOf(next).extraCost);
            const auto [visit, isNew] = visits.try_emplace(next, Visit{cost, cell});
            if (!isNew && (visit->second.isDone || visit->second.cost <= cost)) continue;
            visit->second = {cost, cell};
            leads.push({cost + distanceToNearest(placeOf(next), goal.landmarks), next});
        }
    }
    // Also reached when kMostCells is used up, so a way may exist all the same.
    return std::nullopt;
}

}  // namespace mirefall
