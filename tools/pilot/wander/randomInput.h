// What a restless player and device do: taps, drags with one or two fingers, keys, typing, the mouse
// wheel, shakes, suspends and resumes, memory warnings, a burst of play towards a goal in a level, and now
// and then a new start of the game.
#pragma once

#include <random>

#include "pilot/wander/frames.h"

namespace mirefall {

class RandomInput {
public:
    RandomInput(Frames& frames, WanderReport& report, std::uint64_t seed);

    /// One action picked at random: a few frames, seldom more than a second.
    void act();

private:
    int between(int low, int high);
    bool chance(double probability);
    Vec2 anywhere();

    void tapAnywhere();
    void tapAText();
    void drag();
    void stickAndTaps();
    void pressKey();
    void holdKey();
    void typeText();
    void wheel();
    void shake();
    void memoryWarning();
    void suspendAndResume();
    void restart();
    void pause();
    void playTowardsAGoal();

    Frames& frames_;
    WanderReport& report_;
    std::mt19937_64 random_;
};

}  // namespace mirefall
