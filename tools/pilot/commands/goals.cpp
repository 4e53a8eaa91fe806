// Commands that play towards a goal by touches, so that a script survives small changes to its level.
#include <algorithm>

#include "pilot/commands/commands.h"
#include "pilot/player/errands.h"
#include "pilot/player/fighting.h"
#include "platform/core/log.h"
#include "platform/display/screen.h"
#include "play/actionButton.h"
#include "ui/buttons/roundButton.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

// Three times the patience `played` gives by default, since one fight may take many attacks.
constexpr int kFightPatience = 6 * Pilot::kPatienceFrames;
constexpr int kFramesForOffer = 120, kFramesForChoice = 300, kFramesForExitToLight = 180;
constexpr Vec2 kSurvivorAtHand{200, 100};
constexpr int kDodgeFrames = 45;
constexpr int kReplanEvery = 30, kFramesToNotice = 25;

/// Plays a command's body, then one more frame, in which the fingers lift.
template <void (*body)(Player&, Arguments&), int patience = 2 * Pilot::kPatienceFrames>
void played(Pilot& pilot, Arguments& arguments) {
    {
        // The inner scope destroys the player before the closing frame is stepped. When the body
        // throws, that frame is not run.
        Player player(pilot, patience);
        body(player, arguments);
    }
    pilot.step();
}

// The returned function reads the level's list anew at each call, so zombies that appear or drop
// out during a fight are accounted for. Those marked `immortale` are left out, as a fight against
// them would have no end.
Targets zombiesAtLarge(bool huntersOnly) {
    return [huntersOnly] {
        std::vector<Entity*> zombies;
        for (Enemy* zombie : level().zombies)
            if (isAtLarge(*zombie) && !zombie->immortale && (zombie->isAttivo || !huntersOnly))
                zombies.push_back(zombie);
        return zombies;
    };
}

// Holds a reference to the target, so the entity must outlive the returned function. The list
// turns empty once the target is gone, dead or broken, which is what ends a fight against a single
// one. Things other than zombies must also be `colpibile`.
Targets whileWhole(Entity& target) {
    return [&target] {
        const bool isWhole =
            target.exists() && !target.morto && !target.isRotto && (target.isZombie || target.colpibile);
        return isWhole ? std::vector{&target} : std::vector<Entity*>{};
    };
}

void walk(Player& player, Arguments& arguments) {
    // The argument is an offset from the middle of the screen: `walk 0 0` heads for the centre
    // itself.
    walkToPoint(player, screen::center + arguments.point());
}

void walkToThing(Player& player, Arguments& arguments) {
    walkTo(player, entityNamed(arguments.rest()));
}

void act(Player& player, Arguments& arguments) {
    // With a name the whole errand is left to `actOn`; what follows serves only the bare command,
    // which presses whatever the button offers now.
    if (!arguments.isEmpty()) return actOn(player, entityNamed(arguments.rest()));
    const auto isOffered = [] { return btnAzione()->isVisible && btnAzione()->button->isListening(); };
    // A level may hold the hero still and leave him only the button.
    if (!isOffered()) player.regainControl();
    for (int frame = 0; !isOffered(); ++frame) {
        // The offer is tested before each step, so 120 frames are played before this gives up.
        if (frame == kFramesForOffer) throw PilotFailure("the action button offers nothing");
        player.step();
    }
    player.pressActionButton();
}

void pickup(Player& player, Arguments& arguments) {
    arguments.isEmpty() ? takeUpWeapon(player) : pickUp(player, entityNamed(arguments.rest()));
}

void throwAt(Player& player, Arguments& arguments) {
    const std::string key = arguments.rest();
    // Makes a single attack. A false result is a failure here, whereas `fight` takes it as the end
    // of its work.
    if (!attackOnce(player, key == "nearest" ? zombiesAtLarge(false) : whileWhole(entityNamed(key))))
        throw PilotFailure("there is nothing there to hit");
}

void fight(Player& player, Arguments& arguments) {
    const std::string whom = arguments.isEmpty() ? "all" : arguments.rest();
    // `all` and `hunters` are reserved words, so an entity of that name cannot be singled out.
    // `hunters` narrows the group to zombies that are `isAttivo`.
    const bool isGroup = whom == "all" || whom == "hunters";
    const Targets chosen = isGroup ? zombiesAtLarge(whom == "hunters") : whileWhole(entityNamed(whom));
    while (attackOnce(player, chosen)) continue;
}

/// Stands still until that zombie lunges at him, then runs straight away from it, out of reach of the bite.
void dodge(Player& player, Arguments& arguments) {
    Entity& zombie = entityNamed(arguments.rest());
    const Figure* figure = zombie.asFigure();
    if (!figure) throw PilotFailure("that is not a figure");
    // A lunge that is already under way may land before he is off; the next one is his cue.
    for (const bool isCue : {false, true})
        while (figure->isAttacking() != isCue) {
            // The loop runs twice: first until any current attack is over, then until a new one
            // starts. Death is checked in both, since a dead zombie would never give the cue.
            if (zombie.morto) throw PilotFailure("it is dead");
            player.regainControl();
            player.steer({});
            player.step();
        }
    // The direction is scaled to length 1: an offset of (30, 40) has length 50 and gives (0.6,
    // 0.8). When both stand on the same spot there is no direction and the length is 0, so a fixed
    // one avoids the division.
    const Vec2 away = hero().position() - zombie.position();
    player.steer(away == Vec2{} ? Vec2{0, 1} : away / away.length());
    player.step(kDodgeFrames);
    player.steer({});
}

/// What he takes by walking over it and that lies in the open, such as the sweets a pinata spills.
std::vector<Entity*> lyingPickups() {
    std::vector<Entity*> found;
    for (Entity* thing : level().oggetti)
        if (thing->isPickable && thing->exists() && thing->aggiornabile && !thing->isNascosto &&
            !thing->isRotto && thing->def.flag("nonInventario") && thing->node()->isVisible)
            found.push_back(thing);
    return found;
}

/// Walks over the pickups that lie about, nearest first, until none is left that he can reach.
void gather(Player& player, Arguments&) {
    // Things he failed to take. Each round either removes a pickup from the level or adds one
    // here, so the same unreachable thing is not tried for ever.
    std::vector<const Entity*> outOfReach;
    for (;;) {
        // Listed afresh each round, because pickups may appear or vanish while he walks.
        std::vector<Entity*> left = lyingPickups();
        std::erase_if(left, [&](const Entity* thing) { return std::ranges::count(outOfReach, thing) > 0; });
        if (left.empty()) return;
        const Vec2 feet = hero().position();
        Entity& nearest = *std::ranges::min(
            left, {}, [feet](const Entity* thing) { return (thing->position() - feet).length(); });
        // Looks for the address in a new list and reads nothing from the thing itself, so it also
        // answers once the thing has left the level's list.
        const auto isLying = [&nearest] { return std::ranges::count(lyingPickups(), &nearest) > 0; };
        const Goal goal = pickingUp({&nearest});
        // The route still held may lead to the previous pickup.
        player.forgetRoute();
        Player::Progress progress = Player::Progress::walking;
        // Stops as soon as the thing is taken, even on the way, or when `advance` reports anything
        // other than walking.
        while (isLying() && progress == Player::Progress::walking)
            progress = player.advance(goal, kReplanEvery);
        player.steer({});
        // Arriving and being picked up need not fall in the same frame, so he stands still for up
        // to 25 frames before the thing counts as out of reach. If it is already gone, no frame is
        // spent.
        for (int frame = 0; frame < kFramesToNotice && isLying(); ++frame) player.step();
        if (isLying()) outOfReach.push_back(&nearest);
    }
}

void skipDialogue(Player& player, Arguments&) {
    player.skipDialogue(true);
}

void choose(Pilot& pilot, Arguments& arguments) {
    const int number = arguments.count();
    // This temporary player is gone at the end of the statement, before the waiting below begins.
    // That is why `choose` takes the pilot itself and is not wrapped in `played`.
    Player(pilot).skipDialogue();
    pilot.until(
        "a choice", [] { return !offeredChoices().empty(); }, kFramesForChoice);
    // The choices can be on screen while the buttons are still cooling down, so a tap is held back
    // until the cooldown is over.
    pilot.until("the buttons to wake", [] { return !util::state().buttonsCooldown; });
    // Read after both waits, so that the positions tapped are the current ones.
    const std::vector<Vec2> choices = offeredChoices();
    // Choices count from 1: with three offered, 2 taps `choices[1]`. `count()` lets 0 through, so
    // it is refused here.
    if (number < 1 || number > std::ssize(choices))
        throw PilotFailure(concat("the choices are 1 to ", choices.size()));
    pilot.tap(choices[number - 1]);
}

void openExit(Player& player, Arguments&) {
    Level& scene = level();
    // The objective may be met a little after the last deed, so it gets 180 frames before the
    // command fails.
    for (int frame = 0; !scene.obbiettivo.isMet; ++frame) {
        if (frame == kFramesForExitToLight) throw PilotFailure("the objective is not met");
        player.regainControl();
        player.step();
    }
    if (const Figure* survivor = scene.obbiettivo.superstite) {
        // He goes to the exit first and lets the survivor catch up there; the exit is used only
        // when both are near. A survivor who is not `isAttivo` would never arrive, so the wait
        // fails at once.
        walkTo(player, *scene.uscita);
        while (!isWithin(survivor->position(), hero().position(), kSurvivorAtHand.x, kSurvivorAtHand.y)) {
            if (!survivor->isAttivo) throw PilotFailure("the survivor is not following");
            player.step();
        }
    }
    actOn(player, *scene.uscita);
}

void leave(Pilot& pilot, Arguments& arguments) {
    // Finishes the player and its closing frame first, then waits on the pilot alone, since the
    // level may disappear from here on.
    played<openExit>(pilot, arguments);
    pilot.until(
        "the level to end", [] { return !currentLevel() || level().gameOverDone; }, kFramesForExitToLight);
}

}  // namespace

// `choose` and `exit` stand unwrapped because they manage their own player and go on waiting after
// it is gone.
CommandTable goalCommands() {
    return {
        {"walk", played<walk>},
        {"walk-to", played<walkToThing>},
        {"act", played<act>},
        {"pickup", played<pickup>},
        {"throw-at", played<throwAt>},
        {"fight", played<fight, kFightPatience>},
        {"dodge", played<dodge>},
        {"gather", played<gather>},
        {"skip-dialogue", played<skipDialogue>},
        {"choose", choose},
        {"exit", leave},
    };
}

}  // namespace mirefall
