/*
 * Leads a figure along a searched path by handing out one waypoint at a time in `vaiQui`. cercaCh
 * fills it from `pathFinded`, nextGoal reads it and clears it on arrival, and headThrough replaces
 * it with a point behind a door. Leaving the path empties `pathFinded`, so the next cercaCh
 * searches anew.
 */
#include "figures/wayfinding.h"

#include "base/util/timers.h"
#include "world/services.h"

namespace mirefall::personaggi {
namespace {

constexpr std::size_t kCellsSkipped = 2;
constexpr double kArrivalRadius = 10, kBeyondDoor = 50;
constexpr Millis kDoorCoolDown = 3s;

std::optional<Vec2> takeWaypoint(std::vector<Vec2>& path) {
    // Seven cells give the one at index 2 and leave four; two or fewer give nothing.
    if (path.size() <= kCellsSkipped) return std::nullopt;
    const Vec2 waypoint = path[kCellsSkipped];
    path.erase(path.begin(), path.begin() + kCellsSkipped + 1);
    return waypoint;
}

}  // namespace

Routine cercaCh(Figure& figure, Target target) {
    figure.vaiQuiDaPorta = false;
    pathFinder::aggiornaCellaCorrente(figure);
    if (figure.pathFinded.size() <= kCellsSkipped) {
        // What `pathFinder::find` does, without a routine of its own for the many searches that give up
        // before their first node, out of range.
        figure.pathFinded.clear();
        co_await Routine::yield;
        if (pathFinder::isWorthSearching(figure, target)) co_await pathFinder::search(figure, target);
    }
    figure.vaiQui = takeWaypoint(figure.pathFinded);
}

Vec2 nextGoal(Figure& figure, Vec2 target) {
    if (!figure.vaiQui) {
        figure.pathFinded.clear();
        return target;
    }
    const Vec2 waypoint = *figure.vaiQui;
    // The call that drops the waypoint still returns it. Unless cercaCh sets another before the
    // next call, that call empties the path.
    if (isWithin(figure.position(), waypoint, kArrivalRadius, kArrivalRadius)) figure.vaiQui.reset();
    return waypoint;
}

void dropWay(Figure& figure) {
    figure.vaiQui.reset();
    figure.pathFinded.clear();
}

bool isUnlockedDoor(const Entity& thing) {
    return thing.isPorta && !thing.isAnta && !thing.serrato && !thing.isBloccato;
}

void headThrough(Figure& figure, const Entity& door) {
    if (std::exchange(figure.hoAppenaApertoPorta, true)) return;
    util::makeTimer(kDoorCoolDown, [&figure] { figure.hoAppenaApertoPorta = false; });
    // With the door at y 100, a figure at 130 heads for 50 and one at 80 for 150.
    figure.vaiQui = Vec2{door.x(), door.y() + (figure.y() > door.y() ? -kBeyondDoor : kBeyondDoor)};
    figure.vaiQuiDaPorta = true;
    figure.pathFinded.clear();
}

}  // namespace mirefall::personaggi
