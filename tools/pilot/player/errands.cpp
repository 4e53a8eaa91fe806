/*
 * Carries out errands with the things of a level: finding them by key, walking to them, acting on
 * them and picking them up. Each walk gives the player a goal, meaning the places that will do,
 * and a separate test of when to stop. Goals are planned with a different reach from the one
 * tested on arrival, usually a little smaller, so that he does not halt on the very edge.
 */
#include "pilot/player/errands.h"

#include <algorithm>

#include "platform/core/log.h"
#include "play/actionButton.h"
#include "ui/buttons/roundButton.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr double kMargin = 4;  ///< He stops this far inside a reach.
/// A shallower reach than this leaves no room to plan for between the thing and his feet.
constexpr double kLeastPlannedDepth = 28;
constexpr double kPointRadius = 5;
constexpr Vec2 kWeaponReach{40, 30}, kArmsLength{30, 25}, kFrontShift{0, 20};
constexpr int kFramesToNotice = 12, kFramesToComeOut = 300;

std::string nameOf(const Entity& thing) {
    return concat('"', thing.chiave.empty() ? thing.id : thing.chiave, '"');
}

// A weapon's reach is fixed and a thing's own areaApribile comes next; otherwise it is arm's
// length around the feet. Feet at -4, 6 with halves of 10 and 5 give 30 + 4 + 10 = 44 by 25 + 6 +
// 5 = 36.
Vec2 reachOf(const Entity& thing) {
    if (thing.isArma) return kWeaponReach;
    if (thing.areaApribile != Vec2{}) return thing.areaApribile;
    const BodyBox feet = thing.piedi.value_or(BodyBox{});
    return kArmsLength + Vec2{std::abs(feet.x) + feet.halfWidth, std::abs(feet.y) + feet.halfHeight};
}

Vec2 plannedReachOf(const Entity& thing) {
    const Vec2 reach = reachOf(thing);
    // A weapon's 40 by 30 is planned as 36 by 26. A depth of 20 is planned as 28 - 4 = 24, more
    // than the true reach, which is why reaching asks for leaning below 28.
    return {reach.x - kMargin, std::max(reach.y, kLeastPlannedDepth) - kMargin};
}

bool canReach(Vec2 place, Entity& thing, Vec2 reach) {
    const Vec2 centre = thing.position() + (thing.apribleSoloDavanti ? kFrontShift : Vec2{});
    // Being near is not enough: the way between the place and the thing must be clear as well.
    if (!isWithin(place, centre, reach.x, reach.y)) return false;
    return (thing.isArma ? isAccessibile(place, thing, Rays::one) : isAccessibile(thing, place, Rays::one))
        .isClear;
}

// Builds the goal anew at each call, so its landmark follows a thing that moves. It holds a
// reference, so the thing must outlive the hook.
Hook<Goal()> reaching(Entity& thing) {
    return [&thing] {
        Goal goal = pickingUp({&thing});
        goal.needsLeaning = reachOf(thing).y < kLeastPlannedDepth;
        return goal;
    };
}

Entity* containerOf(const Entity& thing) {
    const auto& all = level().oggetti;
    const auto found = std::ranges::find(all, &thing, &Entity::contenuto);
    return found == all.end() ? nullptr : *found;
}

}  // namespace

// An entity that exists wins over whatever else getOggetto knows by that key. The fallback may be
// gone already, so walkTo and pickUp test for that themselves.
Entity& entityNamed(std::string_view chiave) {
    Level& scene = level();
    const auto hasKey = [&](const Entity* entity) { return entity->chiave == chiave && entity->exists(); };
    if (const auto found = std::ranges::find_if(scene.oggetti, hasKey); found != scene.oggetti.end())
        return **found;
    if (Entity* gone = scene.getOggetto(chiave)) return *gone;
    throw PilotFailure(concat("nothing in the level has the key \"", chiave, '"'));
}

std::vector<Entity*> looseWeapons() {
    std::vector<Entity*> weapons;
    for (Entity* thing : level().oggetti) {
        const Arma* weapon = thing->asArma();
        if (weapon && weapon->exists() && weapon != hero().arma && !weapon->isRotto && !weapon->isUsing &&
            !weapon->isNascosto && !weapon->nonPronto)
            weapons.push_back(thing);
    }
    return weapons;
}

Goal pickingUp(const std::vector<Entity*>& things) {
    // One thing within reach is enough. The test reads where the things are when it runs, while
    // the landmarks below stay where they were when the goal was made.
    Goal goal{[things](Vec2 place) {
        return std::ranges::any_of(
            things, [&](Entity* thing) { return canReach(place, *thing, plannedReachOf(*thing)); });
    }};
    for (const Entity* thing : things) goal.landmarks.push_back(thing->position());
    return goal;
}

void walkToPoint(Player& player, Vec2 point) {
    const auto isNear = [point](Vec2 place, double radius) { return (place - point).length() < radius; };
    const Goal goal{[&](Vec2 place) { return isNear(place, kPointRadius); }, {point}};
    // Arrival allows 2 more than the goal: a hero who halts 6 away from the point is there.
    player.walkUntil([&] { return goal; }, [&] { return isNear(hero().position(), kPointRadius + 2); },
                     "that point");
}

void walkTo(Player& player, Entity& thing) {
    // An automatic action may go off, and bring a dialogue, before he is quite there.
    const bool isTrigger = thing.azione && thing.azione->isAuto;
    player.walkUntil(
        reaching(thing),
        [&] {
            if (!thing.exists()) return true;
            // A trigger is done when its action is gone, wherever he stands; anything else is done
            // when he truly reaches it.
            return isTrigger ? !thing.azione : canReach(hero().position(), thing, reachOf(thing));
        },
        nameOf(thing));
    player.step(kFramesToNotice);
}

void actOn(Player& player, Entity& thing) {
    player.regainControl();
    const auto isOffered = [&] { return objectOnOffer() == &thing; };
    // The offer can lapse while he waits for the button or the cool-down, and then he walks up
    // again. The loop ends only with the thing on offer and the button ready.
    do {
        player.walkUntil(reaching(thing), isOffered, nameOf(thing));
        // Buttons rest after a press.
        while (isOffered() && (!btnAzione()->button->isListening() || thing.coolDownAzione)) player.step();
    } while (!isOffered());
    player.pressActionButton();
}

void pickUp(Player& player, Entity& thing) {
    const auto isTaken = [&] { return !thing.exists() || hero().arma == &thing; };
    // Only weapons need free hands; other things can be taken with a weapon held.
    if (thing.isArma && hero().arma && !isTaken()) throw PilotFailure("the hero's hands are full");
    if (Entity* container = thing.isNascosto ? containerOf(thing) : nullptr) {
        actOn(player, *container);
        // Opening the container may not bring the thing out at once, so it gets up to 300 frames.
        for (int frame = 0; frame < kFramesToComeOut && thing.isNascosto; ++frame) player.step();
    }
    if (thing.isNascosto && !isTaken()) throw PilotFailure(concat(nameOf(thing), " is hidden"));
    // He may step on another weapon on the way and take that one, which would leave the wanted one
    // out of his hands for good, so this ends the walk too.
    player.walkUntil(
        reaching(thing), [&] { return isTaken() || (thing.isArma && hero().arma); }, nameOf(thing));
    // Not taken here means that the walk ended with another weapon in his hands, so there is one
    // to name.
    if (!isTaken()) throw PilotFailure(concat("the hero took ", nameOf(*hero().arma), " on the way"));
}

}  // namespace mirefall
