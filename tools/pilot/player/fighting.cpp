#include "pilot/player/fighting.h"

#include <algorithm>

#include "pilot/player/errands.h"
#include "platform/physics/physics.h"
#include "play/controls/aim.h"
#include "play/controls/controls.h"
#include "weapons/armi.h"
#include "world/guns.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr double kTooClose = 60, kSafeDistance = 110;
constexpr double kRangeShare = 0.85;  ///< Of the lever's reach.
constexpr int kReplanEvery = 10;
constexpr int kFramesToAim = 40, kFramesToLand = 20, kFramesForSupplies = 180;
constexpr int kFramesInOneSpot = 20;

bool hasLoadedGun() {
    return hero().fucile && hero().fucile->ammo() > 0;
}

bool isArmed() {
    return hero().arma || hasLoadedGun();
}

double distanceToHunters(Vec2 place) {
    double nearest = HUGE_VAL;
    for (const Enemy* zombie : level().zombies)
        if (isAtLarge(*zombie) && zombie->isAttivo)
            nearest = std::min(nearest, (zombie->position() - place).length());
    return nearest;
}

/// One frame of waiting, or of backing away from whoever is too close.
void keepAway(Player& player) {
    const Goal safety{[](Vec2 place) { return distanceToHunters(place) > kSafeDistance; }};
    if (distanceToHunters(hero().position()) < kTooClose &&
        player.advance(safety, 0) != Player::Progress::noWay)
        return;
    player.steer({});
    player.step();
    player.regainControl();
}

Vec2 footOf(const Entity& entity) {
    const BodyBox feet = entity.piedi.value_or(BodyBox{});
    return entity.position() + Vec2{feet.x, feet.y};
}

/// Whether the weapon, were the hero to stand at that place, would lie against something that stops a throw.
/// It would meet that thing as it leaves his hands and lose its aim, so a near target would go unhit.
bool isLaunchBlocked(const Entity& launcher, Vec2 place) {
    if (!launcher.isArma) return false;
    const BodyBox feet = launcher.piedi.value_or(BodyBox{});
    const Vec2 centre = footOf(launcher) + place - hero().worldPosition();
    for (const Node* node : physics::queryRegion(Bounds::around(centre, feet.halfWidth, feet.halfHeight))) {
        const Entity* thing = entityOf(node);
        if (thing == &launcher || node->body().isSensor()) continue;
        if (!thing || (armi::isInTheWay(*thing) && !thing->isZombie && !thing->colpibile)) return true;
    }
    return false;
}

/// The pull of the lever that would put the reticle on one of the targets, the nearest first.
std::optional<Vec2> findShot(std::vector<Entity*> targets) {
    const Entity* launcher = aim::launcher();
    if (!launcher || isLaunchBlocked(*launcher, hero().worldPosition())) return std::nullopt;
    const auto wayTo = [&](const Entity* target) { return footOf(*target) - footOf(*launcher); };
    std::ranges::stable_sort(targets, {}, [&](const Entity* target) { return wayTo(target).length(); });
    for (const Entity* target : targets) {
        const Vec2 way = wayTo(target) == Vec2{} ? Vec2{1, 0} : wayTo(target);
        const Entity* marked = aim::choose(*launcher, way * (levettaFuoco().reach() / way.length())).entity;
        // The reticle is also red on what flies, which a throw still meets; it is the immortal that is no
        // use.
        const bool isHittable = marked && (!marked->targetRed || (!marked->immortale && hero().arma));
        if (isHittable && std::ranges::count(targets, marked)) return way;
    }
    return std::nullopt;
}

/// False when the shot was lost before he could take it.
bool takeShot(Player& player, const Targets& targets) {
    player.steer({});
    for (int frame = 0; frame < kFramesToAim && !util::isPausedOrCongelato(); ++frame) {
        const std::optional<Vec2> way = findShot(targets());
        if (!way) break;
        player.aim(*way);
        // A gun fires the way he faces.
        if (hero().arma || (frame > 0 && !hero().isTurning())) {
            player.fire();
            player.step();
            return true;
        }
        player.step();
    }
    player.holdFire();
    player.step();
    return false;
}

/// Places that look good for a shot, other than those that have turned out not to be.
Goal firingPlaces(const std::vector<Entity*>& targets, const std::vector<Vec2>& tried) {
    Goal goal{[targets, &tried](Vec2 place) {
        if (std::ranges::any_of(tried, [&](Vec2 spot) { return (spot - place).length() < 20; })) return false;
        if (const Entity* launcher = aim::launcher(); launcher && isLaunchBlocked(*launcher, place))
            return false;
        return std::ranges::any_of(targets, [&](Entity* target) {
            if ((target->position() - place).length() > levettaFuoco().reach() * kRangeShare) return false;
            const Reach line = isAccessibile(place, *target);
            return line || line.object == target;
        });
    }};
    for (const Entity* target : targets) goal.landmarks.push_back(target->position());
    return goal;
}

std::vector<Entity*> supplies(bool countsAmmunition) {
    std::vector<Entity*> things = looseWeapons();
    for (Entity* thing : level().oggetti)
        if (countsAmmunition && thing->isPickable && thing->exists() && !thing->isNascosto &&
            thing->def.flag("isAmmo"))
            things.push_back(thing);
    // What lies at a hunter's feet, such as a weapon that does not break on a hit, is fetched only when
    // nothing else is left.
    std::vector<Entity*> clear;
    std::ranges::copy_if(things, std::back_inserter(clear), [](const Entity* thing) {
        return distanceToHunters(thing->position()) > kSafeDistance;
    });
    return clear.empty() ? things : clear;
}

Entity* containerWithWeapon() {
    Entity* nearest = nullptr;
    const auto distance = [](const Entity* thing) {
        return (thing->position() - hero().position()).length();
    };
    for (Entity* thing : level().oggetti) {
        if (!thing->isApribile || thing->serrato || !thing->contenuto || !thing->contenuto->isArma) continue;
        if (thing->contenuto->isNascosto && (!nearest || distance(thing) < distance(nearest)))
            nearest = thing;
    }
    return nearest;
}

void arm(Player& player, bool gunWillDo) {
    const auto isDone = [=] { return gunWillDo ? isArmed() : hero().arma != nullptr; };
    player.forgetRoute();
    // What is in the air may yet land whole, and what he has just opened may yet give something.
    for (int idleFrames = 0; !isDone();) {
        const std::vector<Entity*> things = supplies(gunWillDo && hero().fucile);
        if (!things.empty() && idleFrames % kFramesToLand == 0 &&
            player.advance(pickingUp(things), kReplanEvery) != Player::Progress::noWay) {
            idleFrames = 0;
        } else if (++idleFrames < kFramesForSupplies) {
            keepAway(player);
        } else if (Entity* container = containerWithWeapon()) {
            actOn(player, *container);
            idleFrames = 0;
        } else {
            // Every throw costs a weapon, so a level may hold less than its zombies can take.
            throw PilotFailure(things.empty() ? "the weapons have run out: none is left whole"
                                              : "there is no weapon left that the hero can get to");
        }
    }
    player.steer({});
}

}  // namespace

void takeUpWeapon(Player& player) {
    arm(player, false);
}

bool attackOnce(Player& player, const Targets& targets) {
    std::vector<Vec2> tried;
    int framesWithNoWay = 0;
    player.forgetRoute();
    for (player.regainControl(); !targets().empty(); player.regainControl()) {
        if (!isArmed()) {
            arm(player, true);
            player.forgetRoute();
        } else if (!hero().isNascosto && findShot(targets())) {
            if (!takeShot(player, targets)) continue;
            for (int frame = 0; frame < kFramesToLand; ++frame) keepAway(player);
            return true;
        } else if (const auto progress = player.advance(firingPlaces(targets(), tried), kReplanEvery);
                   progress == Player::Progress::arrived) {
            tried.push_back(hero().position());
        } else if (progress == Player::Progress::noWay) {
            // They move, so what was no good may be by now.
            tried.clear();
            for (int frame = 0; frame < kFramesInOneSpot; ++frame) keepAway(player);
            if ((framesWithNoWay += kFramesInOneSpot) > kFramesForSupplies)
                throw PilotFailure("there is no place from which the hero can hit it");
        }
    }
    return false;
}

}  // namespace mirefall
