/*
 * Drives the hero by touches alone: steering and aiming place a thumb, and the game answers when
 * step() runs a frame. advance() carries a walk one stretch further: it wins back control, has
 * finder_ search for a route when there is none or it has grown old, then steers along it and
 * steps. walkUntil() repeats this until its condition holds, leaving out spots that brought
 * nothing. Failures are thrown as PilotFailure, and the destructor lifts the thumbs.
 */
#include "pilot/player/player.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/display/screen.h"
#include "platform/time/clock.h"
#include "play/actionButton.h"
#include "play/controls/controls.h"
#include "story/dialogue/dialogue.h"
#include "ui/buttons/roundButton.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr double kThumbTravel = 50;
constexpr Vec2 kEmptySpot{screen::centerX, screen::maxY - 10};
constexpr int kFramesBetweenTaps = 10;
constexpr int kRubsInShake = 14;

constexpr double kArrivalRadius = 3;
constexpr std::size_t kLookAheadPoints = 12;
constexpr int kReplanEvery = 30;
constexpr int kFramesToNotice = 25;  ///< Two of the level's passes over nearby things.
constexpr int kFramesToLean = 5;
constexpr double kTriedRadius = 10;
constexpr double kDoorReach = 10;
constexpr int kFramesBetweenKnocks = 45, kFramesForDoor = 300;

void collectButtons(Node& node, std::vector<Vec2>& places) {
    if (!node.isVisible || node.alpha <= 0) return;
    if (buttonOf(&node))
        places.push_back(node.contentBounds().centre());
    else if (const Group* group = node.asGroup())
        for (Node* child : group->children()) collectButtons(*child, places);
}

// A hero in hiding is left out of the walkerOff test, so that regainControl() returns and
// advance() can press the button at his hiding place.
bool isWatching() {
    const Level& scene = level();
    return !scene.isReady || util::state().isCongelato || joystick().isSpento || joystick().isPaused ||
           (scene.walkerOff && !hero().isNascosto);
}

}  // namespace

std::vector<Vec2> offeredChoices() {
    std::vector<Vec2> places;
    if (const Level* scene = currentLevel()) collectButtons(*scene->grpChoices, places);
    std::ranges::stable_sort(places, {}, &Vec2::y);
    return places;
}

Player::Player(Pilot& pilot, int patience) : pilot_(pilot), framesLeft_(patience) {
    if (!currentLevel() || !level().ch) throw PilotFailure("no level is running");
}

// Calls holdFire() and not fire(), so that a command that fails in mid-aim releases the lever
// without a pull. `pilot_` must still be alive here.
Player::~Player() {
    holdFire();
    lift(left_);
}

void Player::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Patience is spent before the frame runs: with 2 left, two frames run and the third
        // throws.
        if (--framesLeft_ < 0) throw PilotFailure("gave up: it takes too long");
        pilot_.step();
        if (!currentLevel() || !level().ch) throw PilotFailure("the level has ended");
        if (level().dying || hero().morto) throw PilotFailure("the hero has died");
        if (level().gameOverDone) throw PilotFailure("the level has ended");
    }
}

void Player::skipDialogue(bool evenInPlay) {
    const auto isTalking = [evenInPlay] { return isWatching() || (evenInPlay && dialogue::hidesGUI()); };
    // Taps on frames 0, 10, 20 and so on once the level is ready. Patience is given back only for
    // the first kPatienceFrames, so an endless dialogue still fails in the end.
    for (int frame = 0; isTalking() && offeredChoices().empty(); ++frame) {
        lift(left_);
        lift(right_);
        if (frame % kFramesBetweenTaps == 0 && level().isReady) {
            pilot_.run().touch(TouchPhase::began, Pilot::kTapFinger, kEmptySpot);
            pilot_.run().touch(TouchPhase::ended, Pilot::kTapFinger, kEmptySpot);
        }
        // Reading is not playing.
        if (level().isReady && frame < Pilot::kPatienceFrames) ++framesLeft_;
        step();
    }
}

void Player::regainControl() {
    skipDialogue();
    if (!offeredChoices().empty()) throw PilotFailure("the dialogue waits for a choice");
    if (util::state().isPaused) throw PilotFailure("the game is paused");
    if (hero().shakerOn()) shake();
}

// Pulls the thumb 50 units whatever the length of `direction`: {3, 4} has length 5 and gives an
// offset of {30, 40}. A zero direction rests it on the anchor. When `isHeld` is false the touch
// begins anew.
void Player::slide(Thumb& thumb, bool isHeld, Vec2 direction) {
    Run& run = pilot_.run();
    // The game drops a finger when it switches the control off.
    if (!isHeld) lift(thumb);
    if (!std::exchange(thumb.isDown, true)) {
        run.touch(TouchPhase::began, thumb.finger, thumb.anchor - Vec2{1, 0});
        run.touch(TouchPhase::moved, thumb.finger, thumb.anchor);
    }
    const double length = direction.length();
    run.touch(TouchPhase::moved, thumb.finger,
              thumb.anchor + direction * (length ? kThumbTravel / length : 0));
}

void Player::lift(Thumb& thumb) {
    if (std::exchange(thumb.isDown, false)) pilot_.run().touch(TouchPhase::ended, thumb.finger);
}

void Player::steer(Vec2 direction) {
    direction == Vec2{} ? lift(left_) : slide(left_, joystick().isHeld(), direction);
}

void Player::aim(Vec2 direction) {
    slide(right_, levettaFuoco().isHeld(), direction);
}

void Player::fire() {
    lift(right_);
}

void Player::holdFire() {
    if (right_.isDown) pilot_.run().touch(TouchPhase::moved, right_.finger, right_.anchor);
    lift(right_);
}

void Player::shake() {
    for (int rub = 0; rub < kRubsInShake; ++rub) {
        steer({0, rub % 2 ? 1.0 : -1.0});
        step();
    }
}

void Player::pressActionButton() {
    const Vec2 button = btnAzione()->localToContent();
    pilot_.run().touch(TouchPhase::began, Pilot::kTapFinger, button);
    pilot_.run().touch(TouchPhase::ended, Pilot::kTapFinger, button);
}

// Meant to be called in a loop. `noWay` returns without the step() at the end, so the caller must
// run frames itself or it would spin on the same one. `arrived` leaves route_ empty, so the next
// call searches again.
Player::Progress Player::advance(const Goal& goal, int replanEvery) {
    regainControl();
    if (hero().isNascosto) {
        if (objectOnOffer() == hero().hidingPlace) pressActionButton();
        step(kFramesToNotice);
        return Progress::walking;
    }
    // With `replanEvery` 30, a route serves the call that found it and up to 29 more; with 0,
    // every call searches. In between, a changed goal goes unnoticed.
    if (route_.empty() || ++routeAge_ >= replanEvery) {
        const std::optional<Route> found = finder_.find(goal);
        route_ = found.value_or(Route{});
        routeAge_ = 0;
        if (!found) return Progress::noWay;
    }
    followRoute();
    step();
    return route_.empty() ? Progress::arrived : Progress::walking;
}

void Player::followRoute() {
    const Vec2 feet = hero().position();
    while (!route_.empty() && (route_.front() - feet).length() < kArrivalRadius) route_.pop_front();
    if (route_.empty()) return steer({});
    // Cuts the corners of a cell-by-cell route: tries 12, 6, 3, then 1 points ahead and drops what
    // lies before the first that is open. With five points left it tries 4, 2 and 1.
    for (std::size_t ahead = std::min(kLookAheadPoints, route_.size() - 1); ahead > 0; ahead /= 2) {
        if (!finder_.isOpen(feet, route_[ahead])) continue;
        route_.erase(route_.begin(), route_.begin() + ahead);
        break;
    }

    const Vec2 way = route_.front() - feet;
    steer(way);
    // Looks at most 10 units ahead: a quarter of a way 40 long, but the whole of one 6 long, so
    // never past the next point.
    if (Entity* door = finder_.doorAt(feet + way * (std::min(kDoorReach, way.length()) / way.length())))
        openDoor(*door);
    else
        framesAtDoor_ = 0;
}

void Player::openDoor(Entity& door) {
    // A second press would shut it again, so he gives each one time to work.
    if (frameCount() >= nextKnock_ && objectOnOffer() == &door && !door.isAperta) {
        pressActionButton();
        nextKnock_ = frameCount() + kFramesBetweenKnocks;
    }
    // Frames spent walking up to the door count too. At one press every 45 frames, he gets at most
    // seven before the door is given up as a wall.
    if (++framesAtDoor_ < kFramesForDoor) return;
    finder_.giveUpOn(door);
    framesAtDoor_ = 0;
    // Makes the route look old, so that an advance() whose `replanEvery` is no greater than this
    // searches again.
    routeAge_ = Pilot::kPatienceFrames;
}

void Player::walkUntil(const Hook<Goal()>& goal, const Hook<bool()>& isDone, std::string_view what) {
    std::vector<Vec2> tried;
    const auto isUntried = [&tried](Vec2 place) {
        return std::ranges::none_of(tried, [&](Vec2 spot) { return (spot - place).length() < kTriedRadius; });
    };
    forgetRoute();
    while (!isDone()) {
        const Goal whole = goal();
        // Every arrival that brings nothing takes a circle of 10 units out of the goal, so the
        // search moves on and at last reports `noWay`, which ends the loop.
        const Goal rest{[&](Vec2 place) { return whole.contains(place) && isUntried(place); },
                        whole.landmarks};
        const Progress progress = advance(rest, kReplanEvery);
        if (progress == Progress::walking) continue;

        for (int frame = 0; frame < kFramesToNotice && !isDone(); ++frame) {
            // A goal with needsLeaning must have a landmark, since front() is read here.
            const bool leans = whole.needsLeaning && progress == Progress::arrived && frame < kFramesToLean;
            steer({0, leans ? whole.landmarks.front().y - hero().y() : 0});
            step();
        }
        if (progress == Progress::noWay && !isDone())
            throw PilotFailure(tried.empty() ? concat("there is no way to ", what)
                                             : concat("reached ", what, ", but nothing came of it"));
        tried.push_back(hero().position());
    }
    steer({});
}

}  // namespace mirefall
