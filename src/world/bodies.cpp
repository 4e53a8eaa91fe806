// Chooses each entity's physics body from its flags.
#include <algorithm>

#include "base/util/timers.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr double kWeaponDensity = 30000, kZombieDensity = 300000, kFriendDensity = 5, kHeroDensity = 2;
constexpr double kPushableCoefficient = 0.0001;
constexpr CollisionFilter kNewPuddleFilter{8, 1}, kSettledPuddleFilter{1, 7};

// Weapons, puddles and pushable things are pushed clear of their neighbours before they settle.
constexpr Millis kSettleTime = 100ms, kPushableSettleTime = 1000ms;

// A box more than 64000 long gets pieces longer than 1000, since the count stops at 64.
constexpr double kLongestPiece = 1000, kMostPiecesASide = 64;
constexpr double kHeroCornerCut = 6, kHeroFeetDrop = 41;

using Shapes = std::vector<BodyShape>;

Shapes boxOf(const Entity& entity) {
    return entity.piedi ? Shapes{*entity.piedi} : Shapes{};
}

// The polygon wins when an entity has both, and an entity with neither gets an empty list.
Shapes polygonOf(const Entity& entity) {
    return entity.verticiPiedi.empty() ? boxOf(entity) : Shapes{BodyPolygon{entity.verticiPiedi}};
}

// Cuts a long box into equal pieces that cover it exactly. With a halfWidth of 1200 the length is
// 2400, which makes 3 columns with a halfWidth of 400, centred at -800, 0 and 800 from the middle.
// The lower limit of 1 keeps a box of no size from dividing by zero.
Shapes splitBox(const BodyBox& box) {
    const auto piecesOf = [](double half) {
        return static_cast<int>(std::clamp(std::ceil(2 * half / kLongestPiece), 1.0, kMostPiecesASide));
    };
    const int columns = piecesOf(box.halfWidth), rows = piecesOf(box.halfHeight);
    const double halfWidth = box.halfWidth / columns, halfHeight = box.halfHeight / rows;
    Shapes pieces;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            pieces.push_back(BodyBox{box.x - box.halfWidth + (2 * column + 1) * halfWidth,
                                     box.y - box.halfHeight + (2 * row + 1) * halfHeight, halfWidth,
                                     halfHeight});
    return pieces;
}

void giveBody(Entity& entity, BodyDef def) {
    def.isFixedRotation = true;
    entity.body().create(def);
}

/// Swaps the body later, unless it has gone by then.
void settleInto(Entity& entity, Millis delay, BodyDef def) {
    util::makeTimer(delay, [&entity, def = std::move(def)] {
        if (!entity.body().exists()) return;
        // Carried over to the new body, so that a thing switched off while it settles stays off.
        const bool wasActive = entity.body().isActive();
        giveBody(entity, def);
        entity.body().setActive(wasActive);
    });
}

void giveWeaponBody(Entity& weapon) {
    const bool isOnFurniture = !weapon.suArredo.empty();
    giveBody(weapon, {.shapes = boxOf(weapon),
                      .density = kWeaponDensity,
                      .filter = kFriendlyFilter,
                      .isSensor = isOnFurniture,
                      .isBullet = true});
    // On the floor it is solid for the first 100ms and then becomes a sensor, keeping the same
    // body. On furniture it is a sensor from the start, so the furniture does not push it off.
    if (!isOnFurniture) util::makeTimer(kSettleTime, [&weapon] { weapon.body().setSensor(true); });
}

void givePuddleBody(Entity& puddle) {
    giveBody(puddle, {.shapes = boxOf(puddle), .filter = kNewPuddleFilter});
    settleInto(puddle, kSettleTime,
               {.type = BodyType::kinematic,
                .shapes = boxOf(puddle),
                .filter = kSettledPuddleFilter,
                .isSensor = true});
}

void givePushableBody(Entity& thing) {
    // With no coeff in the entry this gives 0.00001, so a thing 100 by 50 has a density of 0.05.
    // The scaled figure is written back, and later readers of coeff get that one.
    const double coefficient = thing.def.number("coeff", kPushableCoefficient) * 0.1;
    thing.def.set("coeff", coefficient);
    BodyDef def{.shapes = boxOf(thing),
                .density = thing.width() * thing.height() * coefficient,
                .filter = kHostileFilter};
    giveBody(thing, def);
    // The second body differs from the first in its type alone; shape, density and filter are the
    // same.
    def.type = BodyType::kinematic;
    settleInto(thing, kPushableSettleTime, std::move(def));
}

void giveStaticBody(Entity& thing) {
    // Only a plain box is split; a polygon goes in whole.
    const bool isBox = thing.verticiPiedi.empty() && thing.piedi;
    giveBody(thing, {.type = BodyType::staticBody,
                     .shapes = isBox ? splitBox(*thing.piedi) : polygonOf(thing),
                     .filter = kSceneryFilter,
                     .isSensor = thing.setIsSensor});
    thing.isStatico = true;
}

// The first test that fits decides, so the order matters: an entity with noHitFilters gets a
// weapon's body even if it is a zombie too, and an isAmico that is also isZombie gets the friendly
// filter. What fits none of them becomes static scenery.
void giveBodyByFlags(Entity& entity) {
    if (entity.isArma || entity.noHitFilters) {
        giveWeaponBody(entity);
    } else if (entity.isSuperstite || entity.isRobot || entity.isAmico) {
        // The default is stored in the entity too, which the zombies' branch does not do.
        entity.density = entity.density.value_or(kFriendDensity);
        giveBody(entity,
                 {.shapes = polygonOf(entity), .density = *entity.density, .filter = kFriendlyFilter});
    } else if (entity.isZombie || entity.isDinamico) {
        giveBody(entity, {.shapes = polygonOf(entity),
                          .density = entity.density.value_or(kZombieDensity),
                          .filter = kHostileFilter,
                          .isSensor = entity.setIsSensor});
    } else if (entity.isPozza) {
        givePuddleBody(entity);
    } else if (entity.spostabile) {
        givePushableBody(entity);
    } else {
        giveStaticBody(entity);
    }
}

}  // namespace

void creaOggetto(Entity& entity) {
    // An entity that does not block, or no longer exists, gets no body but still has the fields
    // below filled in.
    if (entity.isBloccante && entity.exists()) giveBodyByFlags(entity);
    entity.idx = -1;
    // This takes half the footprint's width: 13 for a weapon 26 wide.
    if (!entity.physicalWidth && entity.piedi) entity.physicalWidth = entity.piedi->halfWidth;
}

void creaBodyCh(Hero& hero) {
    const BodyBox feet = hero.piedi.value_or(BodyBox{});
    // Held to the half sizes so that the cut corners cannot cross. With a halfHeight of 4 the cut
    // is 4 instead of 6, and the two points on either side just meet.
    const double cut = std::min({kHeroCornerCut, feet.halfWidth, feet.halfHeight});
    const auto [left, top, right, bottom] =
        Bounds::around({feet.x, feet.y + kHeroFeetDrop}, feet.halfWidth, feet.halfHeight);
    const BodyPolygon octagon{{{left + cut, top},
                               {right - cut, top},
                               {right, top + cut},
                               {right, bottom - cut},
                               {right - cut, bottom},
                               {left + cut, bottom},
                               {left, bottom - cut},
                               {left, top + cut}}};
    // Comes before the loop, because the joints have to be tied to the new body.
    giveBody(hero, {.shapes = {octagon}, .density = kHeroDensity});
    // The joints of his pets went with his old body.
    for (Pet* pet : {hero.capra, hero.gattino})
        if (pet) pet->creaJoint();
}

}  // namespace mirefall
