// Straight lines through the level: what can be seen or walked to, and what a long weapon would poke into.
#include "base/util/geometry.h"
#include "platform/physics/physics.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

/// The middle of who is asking, then the corners of a square around him.
constexpr Vec2 kRayStarts[] = {{0, 0}, {-10, -10}, {-10, 10}, {10, -10}, {10, 10}};
constexpr double kLongWeaponReach = 60, kUprightAngle = -270;

struct RayBuffer {
    std::vector<RayHit> hits;
};

/// Good until the next call. With `ends`, only as far as the first hit that it takes.
const std::vector<RayHit>& hitsBetween(Vec2 from, Vec2 to, const Hook<bool(Node&)>& ends = nullptr) {
    std::vector<RayHit>& hits = level().state<RayBuffer>().hits;
    physics::rayCast(from, to, hits, ends);
    return hits;
}

bool letsThrough(const Entity& thing, const Entity* mirano) {
    if (thing.attraversabile || thing.isPiattaforma || thing.isProiettile) return true;
    return !thing.isMuro && !thing.isOstacolo && (!thing.isPorta || &thing == mirano);
}

Vec2 aimPoint(const Target& target) {
    if (!target.entity) return target.point;
    const Node& picture = *target.entity->node();
    if (picture.anchorY == 1) return picture.position();
    return {picture.x(), picture.y() - picture.height() * (1 - picture.anchorY)};
}

}  // namespace

Reach isAccessibile(const Target& who, const Target& target, Rays rays, const Entity* mirano) {
    const Vec2 end = aimPoint(target);
    // What lies beyond the hit that settles the answer is not searched for: zombies ask on every thought.
    const Hook<bool(Node&)> settles = [&](Node& node) {
        const Entity* thing = entityOf(&node);
        return thing && thing != who.entity && (!letsThrough(*thing, mirano) || thing == target.entity);
    };
    Reach reach{};
    for (const Vec2 offset : kRayStarts) {
        reach = {true, target.entity};
        for (const RayHit& hit : hitsBetween(who.position() + offset, end, settles)) {
            Entity* thing = entityOf(hit.object);
            if (!thing || thing == who.entity) continue;
            reach = {letsThrough(*thing, mirano), thing};
            if (!reach || thing == target.entity) break;
        }
        if (!reach || rays == Rays::one) break;
    }
    return reach;
}

bool inSceneLimits(Vec2 point) {
    return util::inSceneLimits(point);
}

bool meetsObstacle(Vec2 from, Vec2 to) {
    for (const RayHit& hit : hitsBetween(from, to))
        if (const Entity* thing = entityOf(hit.object))
            if (thing->isOstacolo || thing->isMuro || thing->isParete) return true;
    return false;
}

bool ruotaSeTocca(Arma& weapon, const Figure& holder) {
    const Vec2 from = weapon.position(), ahead{kLongWeaponReach * holder.facing(), 0};
    const bool looksAhead = weapon.isLunga || !weapon.isLungaBack;
    const bool isBlocked = (looksAhead && meetsObstacle(from, from + ahead)) ||
                           (weapon.isLungaBack && meetsObstacle(from, from - ahead));
    weapon.node()->rotation = weapon.visual()->rotation = isBlocked ? kUprightAngle * holder.facing() : 0;
    return isBlocked;
}

}  // namespace mirefall
