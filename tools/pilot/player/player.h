// Someone with two thumbs on the screen. He may look at anything in the level, but acts only by touches.
// One lasts for one command, and lifts his fingers when it ends.
#pragma once

#include "pilot/pilot.h"
#include "pilot/player/route.h"

namespace mirefall {

class Player {
public:
    /// Fails outside a level. `patience` is how many frames he plays before he gives up.
    explicit Player(Pilot& pilot, int patience = 2 * Pilot::kPatienceFrames);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player();

    /// Runs frames; fails when the level is over or his patience has run out.
    void step(int frames = 1);
    /// Taps through any dialogue and shakes off whatever clings, until the hero obeys the stick. Fails at a
    /// choice.
    void regainControl();
    /// Taps through the dialogue until it ends or offers a choice. `evenInPlay` also taps away the lines that
    /// come up while play goes on, which hide the HUD until they end.
    void skipDialogue(bool evenInPlay = false);

    /// Holds the stick in that direction, from the next frame on; nothing lets go of it.
    void steer(Vec2 direction);
    /// Pulls the lever fully in that direction, from the next frame on.
    void aim(Vec2 direction);
    void fire();
    void holdFire();
    void pressActionButton();

    /// One frame of the way to the goal, which may change from call to call; `replanEvery` says how many
    /// frames a way is trusted for.
    enum class Progress { walking, arrived, noWay };
    Progress advance(const Goal& goal, int replanEvery);
    void forgetRoute() { route_.clear(); }
    /// Walks until `isDone`; where the goal does not bring that about, he tries another part of it. `what`
    /// names the goal in a failure.
    void walkUntil(const Hook<Goal()>& goal, const Hook<bool()>& isDone, std::string_view what);

private:
    struct Thumb {
        int finger;
        Vec2 anchor;
        bool isDown = false;
    };

    void slide(Thumb& thumb, bool isHeld, Vec2 direction);
    void lift(Thumb& thumb);
    void shake();
    void followRoute();
    void openDoor(Entity& door);

    Pilot& pilot_;
    int framesLeft_;
    Thumb left_{8, {200, 260}}, right_{9, {600, 200}};

    RouteFinder finder_;
    Route route_;
    int routeAge_ = 0;
    int framesAtDoor_ = 0;
    std::int64_t nextKnock_ = 0;  ///< A frame.
};

/// The answers that the dialogue offers, from the top down, as places on the screen.
std::vector<Vec2> offeredChoices();

}  // namespace mirefall
