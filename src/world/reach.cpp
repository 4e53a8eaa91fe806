// Straight lines through the level: what can be seen or walked to, and what a long weapon would poke into.
#include "base/util/geometry.h"
#include "platform/physics/physics.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

/// The middle of who is asking, then the corners of a square around him.
constexpr double kRaySpread = 10;
constexpr Vec2 kRayStarts[] = {{0, 0},
                               {-kRaySpread, -kRaySpread},
                               {-kRaySpread, kRaySpread},
                               {kRaySpread, -kRaySpread},
                               {kRaySpread, kRaySpread}};
constexpr double kLongWeaponReach = 60, kUprightAngle = -270;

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

/// One line of sight, walked once with no list: the nearest hit that settles it, and failing one the farthest
/// thing that it passes, ties in distance going to the body made first, as if its hits were lined up.
class SightLine final : public RayWalk {
public:
    SightLine(const Target& who, const Target& target, const Entity* mirano)
        : who_(who.entity), target_(target.entity), mirano_(mirano) {}

    Reach follow(Vec2 from, RayBundle& rays) {
        settler_ = passed_ = {};
        rays.walk(from, *this);
        if (settler_.thing) return {letsThrough(*settler_.thing, mirano_), settler_.thing};
        return {true, passed_.thing ? passed_.thing : target_};
    }

    float hit(Node& node, float fraction, std::uint64_t order) override {
        Entity* thing = entityOf(&node);
        if (thing && thing != who_) {
            const Sighting sighting{thing, fraction, order};
            if (!letsThrough(*thing, mirano_) || thing == target_) {
                if (!settler_.thing || sighting.isBefore(settler_)) settler_ = sighting;
            } else if (!passed_.thing || passed_.isBefore(sighting)) {
                passed_ = sighting;
            }
        }
        // Box2D still reports hits right on the clip, which ties must see.
        return settler_.thing ? settler_.fraction : 1.0f;
    }

private:
    struct Sighting {
        Entity* thing = nullptr;
        float fraction = 1;
        std::uint64_t order = 0;

        bool isBefore(const Sighting& other) const {
            return fraction < other.fraction || (fraction == other.fraction && order < other.order);
        }
    };

    const Entity* who_;
    Entity* target_;
    const Entity* mirano_;
    Sighting settler_, passed_;
};

}  // namespace

Reach isAccessibile(const Target& who, const Target& target, Rays rays, const Entity* mirano) {
    const Vec2 end = aimPoint(target);
    // Zombies ask on every thought: what lies beyond the hit that settles the answer is not searched for.
    SightLine line(who, target, mirano);
    const Vec2 from = who.position();
    RayBundle bundle(from, kRaySpread, end);
    Reach reach{};
    for (const Vec2 offset : kRayStarts) {
        reach = line.follow(from + offset, bundle);
        if (!reach || rays == Rays::one) break;
    }
    return reach;
}

bool inSceneLimits(Vec2 point) {
    return util::inSceneLimits(point);
}

bool meetsObstacle(Vec2 from, Vec2 to) {
    return physics::isAnyHit(from, to, [](Node& node) {
        const Entity* thing = entityOf(&node);
        return thing && (thing->isOstacolo || thing->isMuro || thing->isParete);
    });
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
